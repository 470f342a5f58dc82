// The gallery: every touch control class bound to small fixture values, on the device
// screen's colour, font and bitmap tables (the bitmaps of resources/pictures/screen), in each
// of its states, one sheet (a page of the screen) per group:
//   keys      - ordinary keys off, on, editing, disabled, with LED off and on, with glyphs left,
//               on top and in the text, a key whose function is not provided; mode keys off,
//               on and editing; configuration, alarm-limit and value keys idle and editing
//   rotary    - dials idle, editing (with the unit), with the LED white and yellow, PEEP+, a
//               missing value; the loudness bar idle and edited; the code pad with two digits
//   selftest  - the title panel, the clock a third of the way round
//   start     - the start header and the standby header
//   checks    - the check list and an open choice list
//   values    - large, small, alarm-page and table tiles, with and without limits
//   logbook   - the logbook view with twelve entries and the settings pane
//
// In the fixed-metric test font every sheet is compared pixel for pixel with its reference
// picture in tests/frontpanel/gallery (KAVEO_UPDATE_GALLERY=1 writes them anew); a sheet that
// differs is saved as PNG beside the test's temporary files. In the device's font the sheets
// are saved to $KAVEO_PNG_DIR, to look at. In both, nothing may be drawn outside the controls.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "frontpanel/TouchClock.h"
#include "frontpanel/TouchCode.h"
#include "frontpanel/TouchLogBuch.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PngCodec.h"
#include "tests/frontpanel/TouchFixture.h"
#include "values/IntValue.h"
#include "values/StringsValue.h"
#include "ventdata/VentLogger.h"

namespace touchtest {
namespace {

namespace fs = std::filesystem;

// --- the device screen's tables -----------------------------------------------------------------

// The 11 colours and 20 fonts of the device screen, the fonts in Face.
std::string ScreenTables(const std::string& face) {
  // Positions in this list are the colour numbers used by every ColorIndex in the form and by the
  // font table below: 0 is black, 2 the light grey, 6 the key green. Inserting a colour in the
  // middle would shift the later ones and so recolour the sheets.
  std::string s = "    Colors = <\n";
  for (const char* c : {"clBlack", "clWhite", "14671839", "4868682", "16770752", "clBlue", "11927296", "56064",
                        "clYellow", "clRed", "13353512"})
    s += std::string("      item\n        ColorDay = ") + c + "\n        ColorNight = " + c + "\n      end\n";
  // Overwrites the newline after the last "end" with the '>' that closes the collection; the next
  // piece of text therefore starts with its own newline. The font table is closed in the same way.
  s.back() = '>';
  s += "\n    Fonts = <\n";
  struct F {
    int colour, height;
    bool bold;
  };
  // The position is the FontIndex and the first number an index into the colours above. FontIndex
  // 2 of the keys thus gives height -13 in black, FontIndex 8 of the tiles height -25 in black,
  // and entry 11 height -39 in blue. Entry 9 is the only bold one.
  const F fonts[] = {{0, -11, false}, {0, -11, false}, {0, -13, false}, {0, -15, false}, {0, -17, false},
                     {0, -19, false}, {0, -21, false}, {0, -24, false}, {0, -25, false}, {0, -39, true},
                     {0, -43, false}, {5, -39, false}, {5, -25, false}, {5, -43, false}, {0, -24, false},
                     {1, -11, false}, {1, -21, false}, {1, -13, false}, {3, -11, false}, {10, -13, false}};
  for (const F& f : fonts)
    s += "      item\n        Font.Name = '" + face + "'\n        Font.Height = " + std::to_string(f.height) +
         (f.bold ? "\n        Font.Style = [fsBold]" : "") + "\n        ColorIndex = " + std::to_string(f.colour) +
         "\n      end\n";
  s.back() = '>';
  return s + "\n";
}

// The screen's 35 bitmaps from resources/pictures/screen, with their transparency.
void LoadScreenBitmaps(TSimPageManager& screen) {
  // These numbers are positions in the sorted file list, counted from 0, and are not read from the
  // file names.
  const std::set<int> transparent = {14, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(KAVEO_SOURCE_DIR) / "resources/pictures/screen"))
    if (e.path().extension() == ".bmp") files.push_back(e.path());
  // A directory iterator promises no order, so sorting is what gives a bitmap the same position on
  // every machine.
  std::sort(files.begin(), files.end());
  // An added or missing picture would shift the positions that follow, so the count is pinned.
  // ASSERT_EQ needs a function returning void and on failure leaves only this one; Build still
  // carries on.
  ASSERT_EQ(files.size(), 35u);
  for (size_t i = 0; i < files.size(); ++i) {
    std::ifstream in(files[i], std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a vector.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TBitmap b;
    b.LoadFromBmp(bytes);
    auto& entry = screen.Bitmaps().Add();
    // Drops the first three characters of the file name; a stem shorter than that would make
    // substr throw.
    entry.SetName(files[i].stem().string().substr(3));
    entry.SetTransparent(transparent.count(static_cast<int>(i)) != 0);
    entry.SetBitmap(b);
  }
}

// --- the fixture values -----------------------------------------------------------------------

std::string IntValue(const char* name, const std::string& props) {
  // The props go in verbatim just before "end", so each property in them must be a full line with
  // its newline. The same holds for the other builders here.
  return std::string("    object ") + name + ": TIntValue\n      Format = vfmtInteger\n" + props + "    end\n";
}
std::string InputValue(const char* name, const std::string& props) {
  // Input values share these styles, so the props of the individual values only carry range,
  // number, symbol and unit.
  return std::string("    object ") + name + ": TInputValue\n      Format = vfmtInteger\n      Styles = [vsConfirm, vsDefault, "
                                             "vsIncrement]\n" +
         props + "    end\n";
}
// The index counts from 0 and picks the current line. The newline after the last string is
// replaced by the closing bracket; with no lines at all it is the newline after the opening
// bracket, which gives an empty list "()".
std::string Texts(const char* name, std::initializer_list<const char*> lines, int index, const std::string& props = "") {
  std::string s = std::string("    object ") + name + ": TStringsValue\n" + props + "      Strings.Strings = (\n";
  for (const char* l : lines) s += std::string("        '") + l + "'\n";
  s.back() = ')';
  return s + "\n      Index = " + std::to_string(index) + "\n    end\n";
}

// One value set serves all sheets, and the controls name its members in their Value property. A
// value shown idle and one shown editing must be separate members, because an open edit belongs to
// the value and not to the control.
std::string GalleryValues() {
  std::string v = "  object Values: TValueSet\n    ValuesLoaded = Notifier\n";
  v += Texts("Mbar", {"mbar"}, 0) + Texts("Ml", {"mL"}, 0) + Texts("Pct", {"%"}, 0) + Texts("Lpm", {"L/min"}, 0);
  // Stands at 2, while OpenEdits opens it with 3, the ControlValue of KeyEditing. That key
  // therefore stands for the choice being edited, not for the confirmed one.
  v += IntValue("Choice", "      Styles = [vsConfirm]\n      IntMax = 5\n      AsInteger = 2\n");
  v += IntValue("Flag0", "      IntMax = 1\n");
  v += IntValue("Flag1", "      IntMax = 1\n      AsInteger = 1\n");
  // The three mode keys share this value and differ in their ConfValue: ConfA has index 1 like the
  // confirmed mode, ConfC has index 2 like the mode OpenEdits puts under edit, and ConfB has index
  // 0 and matches neither.
  v += IntValue("Mode", "      Styles = [vsConfirm]\n      IntMax = 7\n      AsInteger = 1\n");
  v += Texts("ConfA", {"IPPV", "SIMV", "BIPAP"}, 1) + Texts("ConfB", {"IPPV", "SIMV", "BIPAP"}, 0) +
       Texts("ConfC", {"IPPV", "SIMV", "BIPAP"}, 2);
  v += Texts("Trend1", {"MV", "P{\\fs80 peak}", "V{\\fs80 T}"}, 0, "      Styles = [vsConfirm]\n");
  // The doubled backslash is C++ escaping; the form text holds a single one.
  v += Texts("Trend2", {"MV", "P{\\fs80 peak}", "V{\\fs80 T}"}, 1, "      Styles = [vsConfirm]\n");
  v += InputValue("MvLow", "      IntMax = 40\n      AsInteger = 4\n      SymbolShort = 'MV'\n      UnitRef = Lpm\n");
  v += InputValue("MvHigh", "      IntMax = 40\n      AsInteger = 12\n      SymbolShort = 'MV'\n      UnitRef = Lpm\n");
  v += InputValue("StrtPeep", "      IntMax = 35\n      AsInteger = 5\n      SymbolShort = 'PEEP'\n      UnitRef = Mbar\n");
  v += InputValue("StrtVt", "      IntMin = 20\n      IntMax = 2000\n      AsInteger = 500\n      SymbolShort = "
                            "'V{\\fs80 T}'\n      UnitRef = Ml\n");
  v += InputValue("O2", "      IntMin = 21\n      IntMax = 100\n      IntDefault = 21\n      AsInteger = 40\n      "
                        "SymbolShort = 'O{\\fs80 2}'\n      UnitRef = Pct\n");
  // Has a member of its own because OpenEdits marks it; marking O2 itself would change DialIdle
  // too.
  v += InputValue("O2Marked", "      IntMin = 21\n      IntMax = 100\n      IntDefault = 21\n      AsInteger = 60\n   "
                              "   SymbolShort = 'O{\\fs80 2}'\n      UnitRef = Pct\n");
  v += InputValue("Vt", "      IntMin = 20\n      IntMax = 2000\n      IntDefault = 500\n      AsInteger = 450\n      "
                        "SymbolShort = 'V{\\fs80 T}'\n      UnitRef = Ml\n");
  v += InputValue("Pasb", "      IntMax = 35\n      IntDefault = 0\n      AsInteger = 10\n      SymbolShort = "
                          "'P{\\fs80 ASB}'\n      UnitRef = Mbar\n");
  // The number -32768 stands for a missing value. IntMin is lowered to the same number so that it
  // lies within the declared range.
  v += IntValue("NoNumber", "      Styles = [vsConfirm]\n      IntMin = -32768\n      IntMax = 100\n      AsInteger = "
                            "-32768\n      SymbolShort = 'f'\n");
  v += InputValue("Volume1", "      IntMin = 1\n      IntMax = 16\n      AsInteger = 8\n");
  v += InputValue("Volume2", "      IntMin = 1\n      IntMax = 16\n      AsInteger = 12\n");
  v += Texts("Modes", {"IPPV", "SIMV", "BIPAP", "CPAP/ASB", "APRV", "MMV", "BIPAP assist", "PPS"}, 2,
             "      Styles = [vsConfirm]\n");
  v += IntValue("Hi", "      AsInteger = 25\n");
  v += IntValue("Lo", "      AsInteger = 3\n");
  // At 72 this lies above Hi's 25 and has both limits, so its tiles cover a reading beyond the
  // upper limit. Freq at 14 and Ppeak at 21 have only the upper limit and stay below it.
  v += IntValue("MV", "      AsInteger = 72\n      SymbolShort = 'MV'\n      UnitRef = Lpm\n      LimitHi = Hi\n      "
                      "LimitLo = Lo\n");
  v += IntValue("Freq", "      AsInteger = 14\n      SymbolShort = 'f'\n      UnitRef = Pct\n      LimitHi = Hi\n");
  v += IntValue("Ppeak", "      AsInteger = 21\n      SymbolShort = 'P{\\fs80 peak}'\n      UnitRef = Mbar\n      "
                         "LimitHi = Hi\n");
  v += IntValue("Missing", "      AsInteger = -32768\n      SymbolShort = 'V{\\fs80 te}'\n      UnitRef = Ml\n");
  v += Texts("Power", {"Power on", "Standby terminated"}, 0);
  // Belongs to the logbook: FillLogbook uses it for the settings and changes it with the entries,
  // so binding a control on another sheet to it would tie that picture to the log's contents.
  v += IntValue("Peep", "      AsInteger = 5\n      SymbolShort = 'PEEP'\n      UnitRef = Mbar\n");
  return v + "  end\n";
}

// --- the sheets --------------------------------------------------------------------------------

enum Sheet { kKeys = 0, kRotary, kSelfTest, kStart, kChecks, kValues, kLogbook, kSheetCount };
// Indexed by Sheet, so the order must follow the enum. The names are also the file names of the
// reference pictures; renaming one means renaming its PNG.
const char* const kSheetNames[] = {"keys", "rotary", "selftest", "start", "checks", "values", "logbook"};

// Shows the control on the one page whose index is the sheet number. Left and Top are picture
// coordinates as well, since the screen sits at (0, 0).
std::string Control(const char* name, const char* cls, int sheet, int left, int top, int width, int height,
                    const std::string& props) {
  return std::string("    object ") + name + ": " + cls + "\n      Left = " + std::to_string(left) + "\n      Top = " +
         std::to_string(top) + "\n      Width = " + std::to_string(width) + "\n      Height = " +
         std::to_string(height) + "\n" + OnPages({sheet}) + props + "    end\n";
}

// A key of the keys sheet in a grid of 5 x 8 cells of 100 x 46.
std::string KeyAt(const char* name, const char* cls, int col, int row, const std::string& props) {
  // Cells are 102 by 47 for keys of 96 by 42, leaving black gaps of 6 and 5 pixels. Column 4 runs
  // from 412 to 508 and still fits the width of 512. The caller's props follow the shared lines,
  // so a Layout given there is the later of the two.
  return Control(name, cls, kKeys, 4 + col * 102, 6 + row * 47, 96, 42,
                 "      ColorIndex = 0\n      FontIndex = 2\n      Transparent = True\n      Layout = [sclCenter, "
                 "sclVCenter]\n" +
                     props);
}

// The Level of an editing key must agree with the level at which OpenEdits opens its value: Mode
// 1, Choice 2, Trend2 3, MvHigh 4, StrtVt 5. Changing one side alone would separate the key from
// its edit.
std::string KeysSheet() {
  std::string c;
  // The keys sheet is page 0, so target page 1 is not the one showing and the key is off; KeyOn
  // targets page 0 and is on. Moving the sheet in the enum would upset both.
  c += KeyAt("KeyOff", "TTouchButton", 0, 0, "      Level = 2\n      TargetPageIndex = 1\n      Text = 'Basic\\line settings'\n");
  c += KeyAt("KeyOn", "TTouchButton", 1, 0, "      Level = 1\n      TargetPageIndex = 0\n      Text = 'Extra\\line settings'\n");
  c += KeyAt("KeyEditing", "TTouchButton", 2, 0, "      Value = Choice\n      ControlValue = 3\n      Level = 2\n      Text = 'Tube'\n");
  c += KeyAt("KeyDisabled", "TTouchButton", 3, 0, "      Enabled = False\n      Text = 'Disabled'\n");
  c += KeyAt("KeyHint", "TTouchButton", 4, 0, "      SimulationHint = 1\n      Text = 'Humid.'\n");
  // Flag0 is 0 and differs from the ControlValue 1, so the LED is off; LedOn has the same
  // ControlValue against Flag1, which is 1.
  c += KeyAt("LedOff", "TTouchButton", 0, 1, "      Value = Flag0\n      ControlValue = 1\n      Styles = [q7sLED]\n      Text = 'Sigh'\n");
  c += KeyAt("LedOn", "TTouchButton", 1, 1, "      Value = Flag1\n      ControlValue = 1\n      Styles = [q7sLED]\n      Text = 'On'\n");
  c += KeyAt("GlyphLeft", "TTouchButton", 2, 1, "      GlyphUp = 4\n      Layout = [sclVCenter, sclGlyphLeft]\n      Text = 'Set 1'\n");
  c += KeyAt("GlyphTop", "TTouchButton", 3, 1, "      GlyphUp = 2\n      GlyphDown = 3\n      Layout = [sclCenter, sclBottom, sclGlyphTop]\n");
  c += KeyAt("GlyphText", "TTouchButton", 4, 1, "      GlyphUp = 25\n      Layout = [sclCenter, sclVCenter, sclSingleLine]\n      Text = 'Paw'\n");
  c += KeyAt("ModeOn", "TQ7Button_Mode", 0, 2, "      Value = Mode\n      ConfValue = ConfA\n      Level = 1\n");
  c += KeyAt("ModeOff", "TQ7Button_Mode", 1, 2, "      Value = Mode\n      ConfValue = ConfB\n      Level = 1\n");
  c += KeyAt("ModeEditing", "TQ7Button_Mode", 2, 2, "      Value = Mode\n      ConfValue = ConfC\n      Level = 1\n");
  c += KeyAt("ValueDisplay", "TTouchButton", 3, 2, "      Value = StrtPeep\n      Styles = [q7sValueDisplay]\n");
  c += KeyAt("KonfIdle", "TTouchKonfButton", 0, 3, "      Value = Trend1\n      Level = 3\n      Styles = [q7sPoti, q7sPotiList]\n      Text = 'Trend 1:'\n");
  c += KeyAt("KonfEditing", "TTouchKonfButton", 1, 3, "      Value = Trend2\n      Level = 3\n      Styles = [q7sPoti, q7sPotiList]\n      Text = 'Trend 2:'\n");
  // The two limit keys without a Value have nothing to format and carry their dashes as fixed
  // Text.
  c += KeyAt("LimitLower", "TTouchAlarmBut", 2, 3, "      Layout = [sclGlyphTop]\n      Text = '---'\n");
  c += KeyAt("LimitUpper", "TTouchAlarmBut", 3, 3, "      Text = '---'\n");
  c += KeyAt("LimitIdle", "TTouchAlarmBut", 0, 4, "      Value = MvLow\n      Level = 2\n      Styles = [q7sPoti]\n");
  c += KeyAt("LimitEditing", "TTouchAlarmBut", 1, 4, "      Value = MvHigh\n      Level = 4\n      Styles = [q7sPoti]\n");
  c += KeyAt("ValueIdle", "TTouchValueBut", 2, 4, "      Value = StrtPeep\n      Level = 4\n      Styles = [q7sPoti]\n");
  c += KeyAt("ValueEditing", "TTouchValueBut", 3, 4, "      Value = StrtVt\n      Level = 5\n      Styles = [q7sPoti]\n");
  return c;
}

// Dials are 84 apart and 76 wide, so column 5 ends at 500. Only row 0 is free on this sheet: row 1
// would start at 90 and run into the loudness bars at 100.
std::string DialAt(const char* name, int col, int row, const std::string& props) {
  return Control(name, "TTouchPoti", kRotary, 4 + col * 84, 6 + row * 84, 76, 80,
                 "      ColorIndex = 0\n      Transparent = True\n      Level = 3\n" + props);
}

std::string RotarySheet() {
  // The settings page's dials and the loudness bar stand on light grey.
  std::string c = Control("RotaryGround", "TSimPanel", kRotary, 0, 0, 512, 130, "      ColorIndex = 2\n");
  c += DialAt("DialIdle", 0, 0, "      Value = O2\n      Styles = [q7sLED]\n");
  c += DialAt("DialMarked", 1, 0, "      Value = O2Marked\n      Styles = [q7sLED]\n");
  // Level 6 comes after the shared Level 3 of DialAt and matches the level at which OpenEdits
  // opens Vt.
  c += DialAt("DialEditing", 2, 0, "      Value = Vt\n      Level = 6\n      Styles = [q7sLED]\n");
  c += DialAt("DialPeepPlus", 3, 0, "      Value = Pasb\n      Styles = [q7sPEEPPlus]\n");
  c += DialAt("DialMissing", 4, 0, "      Value = NoNumber\n");
  c += DialAt("DialUnbound", 5, 0, "      Styles = [q7sLED]\n");
  c += Control("BarIdle", "TQ7Slider", kRotary, 4, 100, 128, 20, "      Value = Volume1\n");
  c += Control("BarEditing", "TQ7Slider", kRotary, 140, 100, 128, 20, "      Value = Volume2\n");
  // OpenEdits adds the same 64 and 140 to the pad's key areas to click them, so moving the pad
  // means changing both places.
  c += Control("Pad", "TTouchCode", kRotary, 64, 140, 384, 159,
               "      ColorIndex = 1\n      TargetPageIndex = 1\n      Strings.Strings = (\n        'Please enter access "
               "code :')\n");
  return c;
}

std::string TitleSheets() {
  std::string c;
  c += Control("SelfTestTitle", "TTouchTitle", kSelfTest, 0, 39, 512, 320,
               "      ColorIndex = 0\n      Strings.Strings = (\n        'Kaveo 7'\n        'Breathing made simple'\n        "
               "'SW 3.99'\n        '12.04.2006')\n");
  // Centred across the screen (236 + 20 = 256) and lying within the title panel, which reaches
  // from 39 to 359. It follows the panel in the form text.
  c += Control("Clock", "TTouchClock", kSelfTest, 236, 300, 40, 40, "      ColorIndex = 1\n");
  c += Control("StartHeader", "TTouchTitle2", kStart, 0, 38, 512, 160,
               "      ColorIndex = 1\n      Strings.Strings = (\n        'Kaveo 7'\n        'SW 3.99 31.10.2004'\n        "
               "'Part No. 123456789')\n");
  c += Control("StandbyHeader", "TTouchStandBy", kStart, 0, 210, 512, 160,
               "      ColorIndex = 1\n      Strings.Strings = (\n        'Standby'\n        'Version 3.99 31.10.2004'\n   "
               "     'Kaveo 7')\n");
  c += Control("Checks", "TTouchCheckList", kChecks, 0, 38, 384, 160,
               "      ColorIndex = 1\n      FontIndex = 2\n      Strings.Strings = (\n        'O2 sensor'\n        "
               "'Flow sensor'\n        'CO2 sensor'\n        'Expiration valve'\n        'Safety valve'\n        "
               "'Battery'\n        'Pressure sensors'\n        'Loudspeaker'\n        'Fan'\n        'Leak test'\n "
               "       'Compliance')\n");
  // Starts 8 pixels to the right of the check list, which ends at 384, so both fit on one sheet.
  // OpenEdits opens its value at level 8.
  c += Control("ModeList", "TTSListBox", kChecks, 392, 38, 116, 130,
               "      ColorIndex = 1\n      FontIndex = 2\n      Value = Modes\n");
  return c;
}

std::string TileAt(const char* name, const char* cls, int left, int top, int w, int hgt, const std::string& props) {
  return Control(name, cls, kValues, left, top, w, hgt, "      ColorIndex = 1\n      FontIndex = 8\n" + props);
}

// Tiles are placed one pixel more than their height apart, 81 for the large and 41 for the small
// ones, which leaves a black line between neighbours.
std::string ValuesSheet() {
  std::string c;
  c += TileAt("LargeLimits", "TTouchMesswertG", 0, 0, 128, 80, "      Value = MV\n");
  c += TileAt("LargeFirst", "TTouchMesswertG", 0, 81, 128, 80, "      Tag = 1\n      Value = Freq\n");
  c += TileAt("LargeMissing", "TTouchMesswertG", 0, 162, 128, 80, "      Value = Missing\n");
  c += TileAt("SmallLimits", "TTouchMesswertK", 136, 0, 128, 40, "      Value = MV\n");
  c += TileAt("SmallUpper", "TTouchMesswertK", 136, 41, 128, 40, "      Value = Ppeak\n");
  c += TileAt("SmallFirst", "TTouchMesswertK", 136, 82, 128, 40, "      Tag = 1\n      Value = Freq\n");
  c += TileAt("SmallEmpty", "TTouchMesswertK", 136, 123, 128, 40, "");
  c += TileAt("AlarmTile", "TTouchMesswertAG", 272, 0, 134, 40, "      Value = MV\n");
  c += TileAt("AlarmMissing", "TTouchMesswertAG", 272, 41, 134, 40, "      Value = Missing\n");
  c += TileAt("RowMV", "TTouchTableValue", 272, 100, 116, 20, "      Value = MV\n");
  c += TileAt("RowPeak", "TTouchTableValue", 272, 121, 116, 20, "      Value = Ppeak\n");
  c += TileAt("RowMissing", "TTouchTableValue", 272, 142, 116, 20, "      Value = Missing\n");
  // Built here but shown on a sheet of its own. Its entries do not come from the form; FillLogbook
  // writes them through the logger.
  c += Control("Logbook", "TTouchLogBuch", kLogbook, 0, 38, 448, 154,
               "      FontIndex = 0\n      Strings.Strings = (\n        'Time           Event'\n        '    Set values')\n");
  return c;
}

// Build reads one form with all sheets and fills it; Render then shows one sheet after the other
// on that same form. State a sheet leaves behind is therefore still there for the next, apart from
// the open edits, which Render cancels first.
class Gallery : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    ventdata::CreateVentLogger();
  }
  void TearDown() override {
    // The logger is freed only after the base class has finished, so it outlasts whatever the base
    // tears down.
    TouchTest::TearDown();
    ventdata::FreeVentLogger();
  }
  void Build(const std::string& face) {
    // The face goes only into the screen's font table; the form's own font remains the test font
    // in both tests. The page count must be kSheetCount, as each sheet number is used as a page
    // index.
    Read(TouchForm(GalleryValues(), KeysSheet() + RotarySheet() + TitleSheets() + ValuesSheet(), 512, 384,
                   ScreenTables(face), kSheetCount));
    LoadScreenBitmaps(Screen());
    // Needs the form to have been read, since it looks up Peep and Power by name.
    FillLogbook();
  }
  void FillLogbook() {
    auto& log = *ventdata::VentLogger;
    std::array<values::TValue*, ventdata::kLogColumnCount> settings{};
    // Every settings column points at the same value, so none is left null.
    for (auto& s : settings) s = &Val("Peep");
    log.AssignSettings(settings);
    log.SetEnabled(true);
    auto& peep = Val<values::TIntValue>("Peep");
    for (int i = 0; i < 12; ++i) {
      h.Run(61000);  // a minute apart
      // Entries 0, 3, 6 and 9 are power events, the other eight are settings. Peep is set before
      // it is logged and takes the values 6, 7, 9, 10, 12, 13, 15 and 16.
      if (i % 3 == 0) {
        log.LogEvent(ventdata::lkPower, Val("Power"));
      } else {
        peep.SetAsInteger(5 + i);
        log.LogEvent(ventdata::lkSetting, peep);
      }
    }
  }
  // Opens the edits a sheet shows, lowest level first (opening one closes those above it).
  void OpenEdits(int sheet) {
    // The states are reached through the value stack, the knob and clicks, not by setting the
    // controls directly.
    switch (sheet) {
      case kKeys:
        Val("Mode").EditAtWith(1, 2);
        Val("Choice").EditAtWith(2, 3);
        Val("Trend2").EditAt(3);
        Val("MvHigh").EditAt(4);
        Val("StrtVt").EditAt(5);
        // The knob moves only the top of the stack, here StrtVt, which was opened last; the four
        // edits below keep their numbers. Negative steps are clockwise.
        Frame().Turn(-3);
        break;
      case kRotary: {
        Val("Vt").EditAt(6);
        // Must come before Volume2 is opened: that edit goes on top at level 7 and would take the
        // knob steps meant for Vt.
        Frame().Turn(-5);
        Val("Volume2").EditAt(7);
        Val("O2Marked").SetMarked(true);
        auto& pad = Get<TTouchCode>("Pad");
        for (int d : {5, 8}) {
          const platform::TRect& r = pad.Area(d);
          // Area gives a rectangle relative to the pad, so the pad's origin is added to its
          // middle. An area from 10 to 50 across, for example, is clicked at x = 64 + 30 = 94.
          h.Click(64 + (r.Left + r.Right) / 2, 140 + (r.Top + r.Bottom) / 2);
        }
        break;
      }
      case kSelfTest:
        // The ticks add up in the clock, so rendering this sheet twice on one form would show a
        // different position.
        for (int i = 0; i < 52; ++i) Get<TTouchClock>("Clock").Tick();
        break;
      case kChecks:
        Val("Modes").EditAt(8);
        break;
      default:
        break;
    }
  }
  // The sheet as shown, in a picture of the screen's size.
  TBitmap Render(int sheet) {
    // Closes what the previous sheet left open, before the page changes, so that no edit from
    // there reaches this picture.
    values::ValueStack().CancelFrom(0, true);
    // The page has to be showing before the edits are opened, because the code pad is operated by
    // clicks at screen positions.
    Screen().SetActivePageIndex(sheet);
    OpenEdits(sheet);
    // Repaints the whole screen once the states are set; h.Turn then lets the harness do the
    // painting before pixels are read. It is not the knob's Turn, which belongs to Frame().
    Screen().Invalidate();
    h.Turn();
    TBitmap b(512, 384);
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 512; ++x) b.Canvas().SetPixel(x, y, h.Pixel(x, y));
    return b;
  }
  // The pixels outside every control showing on the sheet that are not the screen's black.
  int DrawnOutsideControls(const TBitmap& b) {
    std::vector<platform::TRect> shown;
    for (int i = 0; i < Screen().ControlCount(); ++i) {
      const platform::TControl* c = Screen().Controls(i);
      // Controls of the other pages must not count, or their rectangles would hide stray pixels on
      // this one. The bounds need no conversion, as the screen starts at the picture's corner.
      if (c->Visible()) shown.push_back(c->BoundsRect());
    }
    int stray = 0;
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 512; ++x) {
        const bool inside = std::any_of(shown.begin(), shown.end(), [&](const platform::TRect& r) {
          return r.Contains({x, y});
        });
        // Only pixels that are not black count, since black is colour 0, the screen's own
        // background.
        if (!inside && PixelToRGB(b.ScanLine(y)[x]) != clBlack) ++stray;
      }
    return stray;
  }
  static fs::path Reference(int sheet) {
    // Points into the source tree, so an update run changes the checked-in pictures directly.
    return fs::path(KAVEO_SOURCE_DIR) / "tests/frontpanel/gallery" / (std::string(kSheetNames[sheet]) + ".png");
  }
  static int Differences(const TBitmap& a, const TBitmap& b) {
    // Pictures of unequal size cannot be compared by position; -1 is not 0 and so still makes the
    // test fail.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int n = 0;
    // Adds the result of the comparison as 0 or 1. Both sides go through PixelToRGB, so only the
    // colour is compared.
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += PixelToRGB(a.ScanLine(y)[x]) != PixelToRGB(b.ScanLine(y)[x]);
    return n;
  }
};

TEST_F(Gallery, EverySheetMatchesItsReferenceInTheTestFont) {
  Build(kTestFontName);
  // Only the presence of the variable matters: an empty value or 0 switches the update on as well.
  const bool update = std::getenv("KAVEO_UPDATE_GALLERY") != nullptr;
  for (int sheet = 0; sheet < kSheetCount; ++sheet) {
    const TBitmap shown = Render(sheet);
    // Runs in update mode too, so new references are still checked for stray drawing.
    EXPECT_EQ(DrawnOutsideControls(shown), 0) << kSheetNames[sheet];
    const fs::path ref = Reference(sheet);
    if (update) {
      fs::create_directories(ref.parent_path());
      SavePng(shown, ref.string());
      continue;
    }
    TBitmap expected;
    // Ends the whole test at the first missing reference, whereas a differing sheet is only
    // recorded and the remaining sheets are still compared.
    ASSERT_TRUE(fs::exists(ref)) << ref << " is missing: run with KAVEO_UPDATE_GALLERY=1";
    LoadPng(ref.string(), expected);
    const int differ = Differences(shown, expected);
    if (differ != 0) {
      const fs::path failed = fs::path(::testing::TempDir()) / ("gallery_" + std::string(kSheetNames[sheet]) + ".png");
      SavePng(shown, failed.string());
      ADD_FAILURE() << kSheetNames[sheet] << ": " << differ << " pixels differ from " << ref << "; shown: " << failed;
    }
  }
}

TEST_F(Gallery, EverySheetDrawsInsideItsControlsInTheDeviceFont) {
  // Here no reference is compared, since the pictures on file are drawn in the test font; what is
  // checked is that the other glyph sizes stay within the controls.
  Build("Arial Rounded WT SC");
  const char* dir = std::getenv("KAVEO_PNG_DIR");
  for (int sheet = 0; sheet < kSheetCount; ++sheet) {
    const TBitmap shown = Render(sheet);
    EXPECT_EQ(DrawnOutsideControls(shown), 0) << kSheetNames[sheet];
    // Without the variable nothing is saved and only the check above counts. The names have the
    // same pattern as those of failed sheets in the other test, such as gallery_keys.png.
    if (dir) SavePng(shown, (fs::path(dir) / ("gallery_" + std::string(kSheetNames[sheet]) + ".png")).string());
  }
}

}  // namespace
}  // namespace touchtest
