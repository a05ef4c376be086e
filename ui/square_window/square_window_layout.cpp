// The fixed controls of the window "Vigenère-Quadrat", in creation order.
// The square itself (Tabula) is drawn by its own widget in the space left
// of the step controls; the window places it when it is resized. Tab
// numbers follow the reading order: the steps, the speed, closing.
#include "ui/square_window/square_window_layout.h"

#include "ui/square_window/square_window.h"

namespace {

using vcl::BitBtn;
using vcl::ControlSpec;
using vcl::FontStyle;
using vcl::Kind;
namespace color = vcl::color;

#define MEMBER(name) VCL_MEMBER(SquareWindow, name)

constexpr const char* kTimes = "Times New Roman";

const ControlSpec kSquareWindowControls[] = {
    // Panel1: the controls' face, the whole client area.
    {MEMBER(Panel1), .kind = Kind::kPanel, .parent = nullptr, .left = 0,
     .top = 0, .width = 800, .height = 600, .back_color = &color::kBtnFace},
    // Label2: the lookup in words, under the square.
    {MEMBER(Label2), .kind = Kind::kLabel, .parent = "Panel1", .left = 8,
     .top = 508, .width = 524, .height = 46,
     .accessible = "Nachschlagen im Quadrat", .font = "Arial", .font_px = 17,
     .style = FontStyle::kBold, .text_color = &color::kNavy},
    // Label3: where the key letter came from.
    {MEMBER(Label3), .kind = Kind::kLabel, .parent = "Panel1", .left = 8,
     .top = 556, .width = 524, .height = 40,
     .accessible = "Herkunft des Schlüsselbuchstabens", .font = "Arial",
     .font_px = 15, .text_color = &color::kMaroon},
    // Label1: which square is drawn.
    {MEMBER(Label1), .kind = Kind::kLabel, .parent = "Panel1", .left = 548,
     .top = 8, .width = 244, .height = 24, .accessible = "Verfahren",
     .font = kTimes, .font_px = 19, .style = FontStyle::kBold,
     .text_color = &color::kMaroon},
    // StaticText1: how to read the square.
    {MEMBER(StaticText1), .kind = Kind::kStaticText, .parent = "Panel1",
     .left = 548, .top = 36, .width = 244, .height = 60,
     .caption = "Zeilen: Schlüsselbuchstaben\nSpalten: "
                "Klartextbuchstaben\nFelder: Geheimtextbuchstaben",
     .font = "Arial", .font_px = 13},
    // GroupBox1: the run letter by letter.
    {MEMBER(GroupBox1), .kind = Kind::kGroupBox, .parent = "Panel1",
     .left = 548, .top = 104, .width = 244, .height = 252, .tab = 0,
     .caption = "Schritt für Schritt"},
    // Button1: one position back.
    {MEMBER(Button1), .kind = Kind::kButton, .parent = "GroupBox1", .left = 12,
     .top = 24, .width = 104, .height = 25, .tab = 0, .caption = "‹ &Zurück"},
    // Button2: one position on.
    {MEMBER(Button2), .kind = Kind::kButton, .parent = "GroupBox1", .left = 128,
     .top = 24, .width = 104, .height = 25, .tab = 1, .caption = "&Vor ›"},
    // Button3: plays through the text from the position shown.
    {MEMBER(Button3), .kind = Kind::kButton, .parent = "GroupBox1", .left = 12,
     .top = 60, .width = 104, .height = 25, .tab = 2, .caption = "&Abspielen"},
    // Button4: stops the play where it stands.
    {MEMBER(Button4), .kind = Kind::kButton, .parent = "GroupBox1", .left = 128,
     .top = 60, .width = 104, .height = 25, .tab = 3, .caption = "&Pause"},
    // StaticText2: caption of the speed.
    {MEMBER(StaticText2), .kind = Kind::kStaticText, .parent = "GroupBox1",
     .left = 12, .top = 100, .width = 220, .height = 17,
     .caption = "Tempo (1 langsam … 10 schnell):"},
    // Edit1: the speed, set by UpDown1.
    {MEMBER(Edit1), .kind = Kind::kEdit, .parent = "GroupBox1", .left = 12,
     .top = 120, .width = 41, .height = 25, .tab = 4, .caption = "3",
     .accessible = "Tempo", .text_color = &color::kWindowText,
     .back_color = &color::kWindow},
    // UpDown1: sets the speed, 1 to 10.
    {MEMBER(UpDown1), .kind = Kind::kUpDown, .parent = "GroupBox1", .left = 53,
     .top = 120, .width = 17, .height = 25, .tab = 5, .accessible = "Tempo",
     .min = 1, .max = 10, .position = 3},
    // Label4: what is missing before the text can be played.
    {MEMBER(Label4), .kind = Kind::kLabel, .parent = "GroupBox1", .left = 12,
     .top = 156, .width = 220, .height = 84, .accessible = "Was noch fehlt",
     .text_color = &color::kMaroon},
    // BitBtn1: hides the window.
    {MEMBER(BitBtn1), .kind = Kind::kBitBtn, .parent = "Panel1", .left = 623,
     .top = 567, .width = 169, .height = 25, .tab = 1,
     .button_kind = BitBtn::Kind::kClose},
};

#undef MEMBER

}  // namespace

std::span<const vcl::ControlSpec> SquareWindowControls() {
  return kSquareWindowControls;
}
