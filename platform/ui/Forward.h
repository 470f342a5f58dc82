#pragma once
// Declarations of the ui classes for headers that only pass them around.

namespace platform {

struct TMessage;
class TControl;
class TGraphicControl;
class TWinControl;
class TCustomControl;
class TCustomForm;
class TForm;
class TCustomFrame;
class TFrame;
class TDataModule;
class TCustomPanel;
class TPanel;
class TCustomGroupBox;
class TGroupBox;
class TCustomLabel;
class TLabel;
class TImage;
class TSpeedButton;
class TScreen;
class TDesktop;
class TWindowSystem;

}  // namespace platform
