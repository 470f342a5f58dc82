#include "platform/gfx/FontManager.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_SYNTHESIS_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <list>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "platform/core/SameText.h"
#include "platform/gfx/TestFont.h"

namespace platform {

namespace {

// Larger requests are drawn at this em height; no screen uses more than a few dozen pixels.
constexpr int32_t kMaxPixelHeight = 2048;
// What a realised face holds besides its glyphs, as the cache counts it: the face object and
// FreeType's size object with its hinting state (measured: about 10 KB hinted, 2 KB not).
// The font file's own face is shared by all sizes and not counted.
constexpr size_t kFaceBytes = 12 << 10;
constexpr size_t kCacheBudget = TFontManager::kCacheBudget;
constexpr const char* kDisplayFontFile = "Arialrd_s.TTF";
constexpr const char* kDisplayFontName = "Arial Rounded WT SC";

int32_t RoundDiv(int64_t a, int64_t b) {  // b > 0, a >= 0: halves up
  return static_cast<int32_t>((a * 2 + b) / (b * 2));
}

// The FreeType library, kept alive by every face made from it.
struct Library {
  FT_Library lib = nullptr;
  Library() {
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
  }
  ~Library() {
    if (lib) FT_Done_FreeType(lib);
  }
};

// A font file, opened once and shared by its faces of every size (each has a size object of
// its own), so that realising another size costs no file parsing.
struct FontFileFace {
  std::shared_ptr<Library> lib;
  FT_Face face = nullptr;
  FontFileFace(std::shared_ptr<Library> l, FT_Face f) : lib(std::move(l)), face(f) {}
  ~FontFileFace() { FT_Done_Face(face); }
  FontFileFace(const FontFileFace&) = delete;
  FontFileFace& operator=(const FontFileFace&) = delete;
};

// Above this em height glyphs are not hinted: it changes nothing that can be seen there, and
// the hinting programs cost far more than the outline at such sizes.
constexpr int64_t kMaxHintedPixels = 96;

class FreeTypeFace final : public TFontFace {
 public:
  static std::unique_ptr<FreeTypeFace> Open(std::shared_ptr<FontFileFace> file, int32_t height, TFontStyles style,
                                            bool fileBold, bool fileItalic, TFontLineOverride line) {
    FT_Size size = nullptr;
    if (FT_New_Size(file->face, &size) != 0) return nullptr;
    auto f = std::unique_ptr<FreeTypeFace>(new FreeTypeFace(std::move(file), size));
    if (!f->Setup(height, style, fileBold, fileItalic, line)) return nullptr;
    return f;
  }
  ~FreeTypeFace() override { FT_Done_Size(size_); }
  const char* FamilyName() const override { return face_->family_name ? face_->family_name : ""; }

 protected:
  void MeasureGlyph(char32_t cp, TGlyph& g) override {
    if (!Load(cp, g)) return;
    const FT_GlyphSlot slot = face_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // The pixels the renderer can touch: the control box rounded outwards.
      FT_BBox box;
      FT_Outline_Get_CBox(&slot->outline, &box);
      const FT_Pos x0 = box.xMin >> 6, x1 = (box.xMax + 63) >> 6, y0 = box.yMin >> 6, y1 = (box.yMax + 63) >> 6;
      if (x1 <= x0 || y1 <= y0) return;
      g.Left = static_cast<int32_t>(x0);
      g.Top = static_cast<int32_t>(y1);
      g.Width = static_cast<int32_t>(x1 - x0);
      g.Height = static_cast<int32_t>(y1 - y0);
    } else if (slot->format == FT_GLYPH_FORMAT_BITMAP) {
      g.Left = slot->bitmap_left;
      g.Top = slot->bitmap_top;
      g.Width = static_cast<int32_t>(slot->bitmap.width);
      g.Height = static_cast<int32_t>(slot->bitmap.rows);
    }
  }

  void PaintGlyph(char32_t cp, const TRect& clip, const TSpanPaint& paint) override {
    TGlyph g;
    if (!Load(cp, g)) return;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) {
      TFontFace::PaintGlyph(cp, clip, paint);
      return;
    }
    // The same rasteriser as FT_Render_Glyph, straight into spans of the clip. Like it, the
    // outline is first moved by whole pixels to start at (0, 0), which keeps the coverage
    // exactly that of the rendered bitmap. Its rows count upwards, so row r is y = dy - r - 1.
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    struct Spans {
      const TSpanPaint* paint;
      int32_t dx, dy;
    } spans{&paint, static_cast<int32_t>(box.xMin >> 6), static_cast<int32_t>(box.yMin >> 6)};
    FT_Outline_Translate(&slot->outline, -(box.xMin & -64), -(box.yMin & -64));
    FT_Raster_Params params{};
    params.source = &slot->outline;
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = [](int r, int count, const FT_Span* span, void* user) {
      const Spans& to = *static_cast<const Spans*>(user);
      for (int i = 0; i < count; ++i) (*to.paint)(span[i].x + to.dx, -(r + to.dy) - 1, span[i].len, span[i].coverage);
    };
    params.user = &spans;
    params.clip_box = FT_BBox{clip.Left - spans.dx, -clip.Bottom - spans.dy, clip.Right - spans.dx, -clip.Top - spans.dy};
    FT_Outline_Render(lib_->lib, &slot->outline, &params);
  }

  void Render(char32_t cp, TGlyph& g) override {
    if (!Load(cp, g)) return;
    FT_GlyphSlot slot = face_->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return;
    g.Left = slot->bitmap_left;
    g.Top = slot->bitmap_top;
    g.Width = static_cast<int32_t>(bm.width);
    g.Height = static_cast<int32_t>(bm.rows);
    g.Alpha.resize(static_cast<size_t>(g.Width) * g.Height);
    for (int32_t y = 0; y < g.Height; ++y) {
      const unsigned char* src = bm.pitch >= 0 ? bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch
                                               : bm.buffer + static_cast<ptrdiff_t>(g.Height - 1 - y) * -bm.pitch;
      std::copy(src, src + g.Width, g.Alpha.begin() + static_cast<ptrdiff_t>(y) * g.Width);
    }
  }

 private:
  FreeTypeFace(std::shared_ptr<FontFileFace> file, FT_Size size)
      : file_(std::move(file)), lib_(file_->lib), face_(file_->face), size_(size) {}

  // Metrics by the TrueType rules: ascent and descent from the Windows metrics of the OS/2
  // table (or its typographic ones when the font asks for them), scaled so that the em is
  // |height| (negative) or the cell is height (positive).
  bool Setup(int32_t height, TFontStyles style, bool fileBold, bool fileItalic, TFontLineOverride line) {
    synthBold_ = style.Contains(TFontStyle::fsBold) && !fileBold;
    synthItalic_ = style.Contains(TFontStyle::fsItalic) && !fileItalic;
    if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) return false;
    const int64_t upem = face_->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
    int64_t winA = os2 && os2->version != 0xFFFF ? os2->usWinAscent : face_->ascender;
    int64_t winD = os2 && os2->version != 0xFFFF ? os2->usWinDescent : -face_->descender;
    // A font that asks for its typographic metrics (USE_TYPO_METRICS, bit 7 of fsSelection)
    // gets them, as current renderers give them: its Windows metrics are then only a clipping
    // bound, often far larger than the lines the font was designed for (the display font's
    // would space lines at 1.5 em).
    if (os2 && os2->version != 0xFFFF && (os2->fsSelection & 0x80) != 0 &&
        int64_t{os2->sTypoAscender} - os2->sTypoDescender > 0) {
      winA = os2->sTypoAscender;
      winD = -int64_t{os2->sTypoDescender};
    }
    if (winA + winD <= 0) {
      winA = face_->ascender;
      winD = -face_->descender;
    }
    if (winA + winD <= 0) return false;
    const int64_t fileLine = winA + winD;  // what the file's line gap is measured against
    // A registration may give the line of the face it stands in for.
    if (line.ascent > 0) winA = RoundDiv(int64_t{line.ascent} * upem, 1000);
    if (line.descent > 0) winD = RoundDiv(int64_t{line.descent} * upem, 1000);
    if (height == 0) height = -12;
    TTextMetric& m = metrics_;
    FT_F26Dot6 em26;  // the em in 1/64 pixels
    if (height < 0) {
      const int64_t em = std::min<int64_t>(-int64_t{height}, kMaxPixelHeight);
      m.tmAscent = RoundDiv(winA * em, upem);
      m.tmDescent = RoundDiv(winD * em, upem);
      m.tmHeight = m.tmAscent + m.tmDescent;
      m.tmInternalLeading = m.tmHeight - static_cast<int32_t>(em);
      em26 = static_cast<FT_F26Dot6>(em * 64);
    } else {
      const int64_t cell = std::min<int64_t>(height, kMaxPixelHeight);
      m.tmAscent = RoundDiv(winA * cell, winA + winD);
      m.tmDescent = static_cast<int32_t>(cell) - m.tmAscent;
      m.tmHeight = static_cast<int32_t>(cell);
      m.tmInternalLeading = m.tmHeight - RoundDiv(upem * cell, winA + winD);
      em26 = static_cast<FT_F26Dot6>(std::max<int64_t>(RoundDiv(upem * cell * 64, winA + winD), 64));
    }
    if (FT_Activate_Size(size_) != 0 || FT_Set_Char_Size(face_, 0, em26, 72, 72) != 0) return false;
    loadFlags_ = em26 > kMaxHintedPixels * 64 ? FT_LOAD_NO_HINTING : FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;
    auto scale = [&](int64_t units) { return RoundDiv(std::max<int64_t>(units, 0) * em26, upem * 64); };
    if (os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0)
      m.tmAveCharWidth = scale(os2->xAvgCharWidth);
    else
      m.tmAveCharWidth = Advance(U'x');
    m.tmMaxCharWidth = scale(face_->max_advance_width);
    if (hhea) {
      const int64_t gap = hhea->Line_Gap - (fileLine - (hhea->Ascender - hhea->Descender));
      m.tmExternalLeading = scale(gap);
    }
    if (synthBold_) {
      m.tmAveCharWidth += 1;
      m.tmMaxCharWidth += 1;
    }
    lineThickness_ = std::max(1, scale(face_->underline_thickness));
    underlineOffset_ = std::max(1, scale(-face_->underline_position) - lineThickness_ / 2);
    strikeOffset_ = os2 && os2->version != 0xFFFF && os2->yStrikeoutPosition > 0 ? -scale(os2->yStrikeoutPosition)
                                                                                 : -(m.tmAscent / 3);
    return true;
  }

  // Loads the glyph into the face's slot, made bold or oblique by synthesis when the file lacks
  // the style, and sets its advance; false (with the average advance) when it cannot be loaded.
  bool Load(char32_t cp, TGlyph& g) {
    const FT_UInt index = FT_Get_Char_Index(face_, cp);
    if (FT_Activate_Size(size_) != 0 || FT_Load_Glyph(face_, index, loadFlags_) != 0) {
      g.Advance = metrics_.tmAveCharWidth;
      return false;
    }
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      if (synthBold_) FT_GlyphSlot_Embolden(slot);
      if (synthItalic_) FT_GlyphSlot_Oblique(slot);
    }
    g.Advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
    return true;
  }

  std::shared_ptr<FontFileFace> file_;
  std::shared_ptr<Library> lib_;
  FT_Face face_;  // the file's, shared
  FT_Size size_;  // this face's own
  FT_Int32 loadFlags_ = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;
  bool synthBold_ = false;
  bool synthItalic_ = false;
};

struct FontFile {
  std::string path;
  int index = 0;
  bool bold = false;
  bool italic = false;
  TFontLineOverride line;
};

struct Registered {
  FontFile file;
  std::vector<std::string> names;  // lower case: the family and the aliases
};

class FontManagerImpl final : public TFontManager {
 public:
  FontManagerImpl() : lib_(std::make_shared<Library>()) { config_ = FcInitLoadConfigAndFonts(); }
  ~FontManagerImpl() override {
    Clear();
    if (config_) FcConfigDestroy(config_);
  }

  // Drops every cached face; a canvas that still holds one keeps using it.
  void Clear() {
    while (!cache_.empty()) Evict(std::prev(cache_.end()));
  }
  size_t Bytes() const { return bytes_; }

  bool AddFile(const std::string& path, const std::vector<std::string>& aliases, TFontLineOverride line) {
    if (!lib_->lib) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(lib_->lib, path.c_str(), 0, &face) != 0) return false;
    Registered r;
    r.file.path = path;
    r.file.line = line;
    r.file.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    r.file.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    if (face->family_name) r.names.push_back(LowerCaseAscii(face->family_name));
    FT_Done_Face(face);
    for (const std::string& a : aliases) r.names.push_back(LowerCaseAscii(a));
    RemoveFile(path);
    registered_.insert(registered_.begin(), std::move(r));  // the latest registration wins
    ForgetResolutions();
    return true;
  }

  void RemoveFile(const std::string& path) {
    const auto before = registered_.size();
    std::erase_if(registered_, [&](const Registered& r) { return r.file.path == path; });
    if (registered_.size() != before) ForgetResolutions();
  }

  std::shared_ptr<TFontFace> Get(const TFont& font) {
    // The key is built in storage kept between calls, so that finding a face made before
    // allocates nothing (a paint asks for a face at every font change of its mark-up).
    const TFontStyles style = font.Style();
    key_.clear();
    for (char c : font.Name()) key_ += LowerAscii(c);
    const size_t nameLength = key_.size();
    AppendNumber(key_ += '\n', font.Height());
    AppendNumber(key_ += '\n', style.Bits());
    if (auto it = index_.find(key_); it != index_.end()) {
      cache_.splice(cache_.begin(), cache_, it->second);
      return it->second->face;
    }
    const std::string key = key_;
    const std::string lname = key.substr(0, nameLength);
    std::shared_ptr<TFontFace> face;
    if (lname == LowerCaseAscii(kTestFontName)) {
      face = MakeTestFontFace(font.Height(), style);
    } else {
      const bool bold = style.Contains(TFontStyle::fsBold), italic = style.Contains(TFontStyle::fsItalic);
      for (const FontFile& f : Resolve(lname, bold, italic)) {
        if (std::shared_ptr<FontFileFace> file = OpenFile(f))
          face = FreeTypeFace::Open(std::move(file), font.Height(), style, f.bold, f.italic, f.line);
        if (face) break;
      }
      if (!face) face = MakeTestFontFace(font.Height(), style);  // no usable font at all
    }
    Keep(key, face);
    return face;
  }

 private:
  // Candidate files, best first.
  std::vector<FontFile> Resolve(const std::string& lname, bool bold, bool italic) {
    const std::string key = lname + (bold ? "\nb" : "\n") + (italic ? "i" : "");
    if (auto it = resolved_.find(key); it != resolved_.end()) return it->second;
    std::vector<FontFile> out;
    // 1. Registered files under this name, the matching style first.
    std::vector<const Registered*> hits;
    for (const Registered& r : registered_)
      if (std::find(r.names.begin(), r.names.end(), lname) != r.names.end()) hits.push_back(&r);
    std::stable_sort(hits.begin(), hits.end(), [&](const Registered* a, const Registered* b) {
      auto score = [&](const Registered* r) { return (r->file.bold == bold ? 0 : 2) + (r->file.italic == italic ? 0 : 1); };
      return score(a) < score(b);
    });
    for (const Registered* r : hits) out.push_back(r->file);
    // 2. The installed family itself, 3. its substitute, 4. any sans face.
    if (auto f = Match(lname, bold, italic, true)) out.push_back(*f);
    for (const char* sub : Substitutes(lname))
      if (auto f = Match(sub, bold, italic, true)) out.push_back(*f);
    if (auto f = Match("sans-serif", bold, italic, false)) out.push_back(*f);
    resolved_[key] = out;
    return out;
  }

  static std::vector<const char*> Substitutes(const std::string& lname) {
    static constexpr const char* kSans[] = {"arial rounded wt sc", "velmora", "arial", "ms sans serif",
                                            "microsoft sans serif", "tahoma", "segoe ui", "verdana",
                                            "helvetica", "ms shell dlg", "ms shell dlg 2"};
    static constexpr const char* kMono[] = {"courier new", "courier", "lucida console", "fixedsys"};
    static constexpr const char* kSerif[] = {"times new roman", "times", "ms serif", "georgia"};
    for (const char* n : kMono)
      if (lname == n) return {"Liberation Mono", "DejaVu Sans Mono"};
    for (const char* n : kSerif)
      if (lname == n) return {"Liberation Serif", "DejaVu Serif"};
    for (const char* n : kSans)
      if (lname == n) return {"Liberation Sans", "DejaVu Sans"};
    return {"Liberation Sans", "DejaVu Sans"};
  }

  std::optional<FontFile> Match(const std::string& family, bool bold, bool italic, bool sameFamily) {
    if (!config_) return std::nullopt;
    FcPattern* pat = FcPatternCreate();
    if (!pat) return std::nullopt;
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config_, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* m = FcFontMatch(config_, pat, &res);
    FcPatternDestroy(pat);
    if (!m) return std::nullopt;
    std::optional<FontFile> out;
    bool familyOk = !sameFamily;
    FcChar8* fam = nullptr;
    for (int i = 0; !familyOk && FcPatternGetString(m, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
      familyOk = LowerCaseAscii(reinterpret_cast<const char*>(fam)) == LowerCaseAscii(family);
    FcChar8* file = nullptr;
    if (familyOk && FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
      FontFile f;
      f.path = reinterpret_cast<const char*>(file);
      int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
      if (FcPatternGetInteger(m, FC_INDEX, 0, &index) == FcResultMatch) f.index = index;
      if (FcPatternGetInteger(m, FC_WEIGHT, 0, &weight) == FcResultMatch) f.bold = weight >= FC_WEIGHT_DEMIBOLD;
      if (FcPatternGetInteger(m, FC_SLANT, 0, &slant) == FcResultMatch) f.italic = slant != FC_SLANT_ROMAN;
      out = f;
    }
    FcPatternDestroy(m);
    return out;
  }

  // The file's face, shared while any face of it lives.
  std::shared_ptr<FontFileFace> OpenFile(const FontFile& f) {
    const std::string key = f.path + '\n' + std::to_string(f.index);
    if (std::shared_ptr<FontFileFace> open = files_[key].lock()) return open;
    FT_Face face = nullptr;
    if (!lib_->lib || FT_New_Face(lib_->lib, f.path.c_str(), f.index, &face) != 0) return nullptr;
    auto open = std::make_shared<FontFileFace>(lib_, face);
    files_[key] = open;
    return open;
  }

  void ForgetResolutions() {
    resolved_.clear();
    files_.clear();
    Clear();
    ++generation_;
  }

  // The cache: faces most recently realised first, and what they hold in all. A face's glyphs
  // report every change, so the cache stays within its budget while text is drawn, not only
  // when a face is realised.
  struct Cached {
    std::string key;
    std::shared_ptr<TFontFace> face;
  };
  using CacheList = std::list<Cached>;

  void Keep(const std::string& key, const std::shared_ptr<TFontFace>& face) {
    cache_.push_front(Cached{key, face});
    index_[key] = cache_.begin();
    bytes_ += kFaceBytes + face->GlyphBytes();
    face->OnGlyphBytesChanged = [this](TFontFace& f, std::ptrdiff_t delta) {
      bytes_ = static_cast<size_t>(static_cast<std::ptrdiff_t>(bytes_) + delta);
      if (delta > 0) Trim(f);
    };
    Trim(*face);
  }

  // Least recently used faces go, with their glyphs, until the cache is within its budget;
  // the face being used stays (it keeps its own glyphs within its own limit).
  void Trim(const TFontFace& inUse) {
    while (bytes_ > kCacheBudget) {
      auto victim = cache_.end();
      for (auto it = cache_.end(); it != cache_.begin();) {
        --it;
        if (it->face.get() != &inUse) {
          victim = it;
          break;
        }
      }
      if (victim == cache_.end()) return;
      Evict(victim);
    }
  }

  void Evict(CacheList::iterator it) {
    TFontFace& face = *it->face;
    face.OnGlyphBytesChanged = nullptr;
    bytes_ -= kFaceBytes + face.GlyphBytes();
    face.ForgetGlyphs();  // frees them also while a canvas still holds the face
    index_.erase(it->key);
    cache_.erase(it);
  }

  std::shared_ptr<Library> lib_;
  FcConfig* config_ = nullptr;
  std::vector<Registered> registered_;
  std::map<std::string, std::vector<FontFile>> resolved_;
  std::map<std::string, std::weak_ptr<FontFileFace>> files_;
  CacheList cache_;
  std::unordered_map<std::string, CacheList::iterator> index_;
  size_t bytes_ = 0;
  std::string key_;  // Get's look-up key

  static void AppendNumber(std::string& s, int32_t v) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    s.append(digits, end);
  }
};

// A plain pointer: made by Instance, freed by Shutdown, never by a static destructor.
FontManagerImpl* gInstance = nullptr;

}  // namespace

TFontManager& TFontManager::Instance() {
  if (!gInstance) {
    gInstance = new FontManagerImpl();
    // Fontconfig's caches are freed only with its configuration; a program (or test) that
    // never calls Shutdown still gives them back at exit.
    static bool atExitSet = false;
    if (!atExitSet) {
      atExitSet = true;
      std::atexit([] { TFontManager::Shutdown(); });
    }
  }
  return *gInstance;
}

void TFontManager::Shutdown() {
  delete gInstance;
  gInstance = nullptr;
}

TFontManager::~TFontManager() = default;

bool TFontManager::AddFontFile(const std::string& path, const std::vector<std::string>& aliases, TFontLineOverride line) {
  return static_cast<FontManagerImpl*>(this)->AddFile(path, aliases, line);
}

void TFontManager::RemoveFontFile(const std::string& path) { static_cast<FontManagerImpl*>(this)->RemoveFile(path); }

std::string TFontManager::DisplayFontFile(const std::string& programDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir = programDir.empty() ? fs::path(".") : fs::path(programDir);
  const fs::path exact = dir / kDisplayFontFile;
  if (fs::is_regular_file(exact, ec)) return exact.string();
  // The file may come with its name in another case.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (LowerCaseAscii(it->path().filename().string()) == LowerCaseAscii(kDisplayFontFile)) return it->path().string();
  return {};
}

bool TFontManager::AddDisplayFont(const std::string& programDir) {
  const std::string file = DisplayFontFile(programDir);
  return !file.empty() && AddFontFile(file, {kDisplayFontName}, kDisplayFontLine);
}

std::shared_ptr<TFontFace> TFontManager::Realize(const TFont& font) {
  return static_cast<FontManagerImpl*>(this)->Get(font);
}

size_t TFontManager::CacheBytes() const { return static_cast<const FontManagerImpl*>(this)->Bytes(); }

void TFontManager::Clear() { static_cast<FontManagerImpl*>(this)->Clear(); }

}  // namespace platform
