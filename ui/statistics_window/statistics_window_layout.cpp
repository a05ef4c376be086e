// The fixed controls of the statistics window, in creation order. The
// histogram columns inside the two group boxes are made by BuildColumns. Tab
// numbers follow the reading order: left to right along the buttons' line.
#include "ui/statistics_window/statistics_window_layout.h"

#include "ui/statistics_window/statistics_window.h"

namespace {

using vcl::BitBtn;
using vcl::ControlSpec;
using vcl::FontStyle;
using vcl::Kind;
namespace color = vcl::color;

// A control that StatisticsWindow keeps in the member of its name.
#define MEMBER(name) VCL_MEMBER(StatisticsWindow, name)

const ControlSpec kStatisticsWindowControls[] = {
    // The window itself is navy; the panel gives the controls their usual
    // face and leaves a navy frame around it.
    // Panel1: the controls' face inside the navy frame.
    {MEMBER(Panel1), .kind = Kind::kPanel, .parent = nullptr, .left = 8,
     .top = 8, .width = 1081, .height = 697, .back_color = &color::kBtnFace},
    // StaticText1: the window's title line.
    {MEMBER(StaticText1), .kind = Kind::kStaticText, .parent = "Panel1",
     .left = 16, .top = 16, .width = 418, .height = 28, .tab = 0,
     .caption = "Frequenzanalyse für den Ein- und Ausgabetext",
     .font = "Times New Roman", .font_px = 21, .style = FontStyle::kBoldItalic,
     .text_color = &color::kMaroon},
    // GroupBox1: the input text's columns, one per letter.
    {MEMBER(GroupBox1), .kind = Kind::kGroupBox, .parent = "Panel1", .left = 16,
     .top = 48, .width = 1041, .height = 290, .tab = 1,
     .caption = "Frequenzanalyse Eingabetext"},
    // GroupBox2: the output text's columns, one per letter.
    {MEMBER(GroupBox2), .kind = Kind::kGroupBox, .parent = "Panel1", .left = 16,
     .top = 344, .width = 1041, .height = 290, .tab = 2,
     .caption = "Frequenzanalyse Ausgabetext"},
    // BitBtn2: counts both texts afresh.
    {MEMBER(BitBtn2), .kind = Kind::kBitBtn, .parent = "Panel1", .left = 16,
     .top = 656, .width = 169, .height = 25, .tab = 3,
     .caption = "Statistische Auswertung", .button_kind = BitBtn::Kind::kOK},
    // No caption: the close kind brings "S&chließen".
    // BitBtn1: hides the window.
    {MEMBER(BitBtn1), .kind = Kind::kBitBtn, .parent = "Panel1", .left = 208,
     .top = 656, .width = 169, .height = 25, .tab = 4,
     .button_kind = BitBtn::Kind::kClose},
    // StaticText2: caption of the count.
    {MEMBER(StaticText2), .kind = Kind::kStaticText, .parent = "Panel1",
     .left = 752, .top = 664, .width = 161, .height = 17, .tab = 5,
     .caption = "Anzahl der verarbeiteten Zeichen"},
    // Edit1: how many characters the last evaluation counted.
    {MEMBER(Edit1), .kind = Kind::kEdit, .parent = "Panel1", .left = 936,
     .top = 656, .width = 121, .height = 29, .tab = 6, .caption = "???",
     .accessible = "Anzahl der verarbeiteten Zeichen", .font = "Courier New",
     .font_px = 19, .text_color = &color::kWindowText,
     .back_color = &color::kWindow},
};

#undef MEMBER

}  // namespace

std::span<const vcl::ControlSpec> StatisticsWindowControls() {
  return kStatisticsWindowControls;
}
