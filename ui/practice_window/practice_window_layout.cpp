// The fixed controls of the practice window, in creation order: the task
// on top, the letters to work on below it, the square on the right, the
// key search exercise at the bottom. The letter rows and fields and the
// square are made by FormCreate.
#include "ui/practice_window/practice_window_layout.h"

#include "ui/practice_window/practice_window.h"

namespace {

using vcl::BitBtn;
using vcl::ControlSpec;
using vcl::FontStyle;
using vcl::Kind;
namespace color = vcl::color;

constexpr const char* kCourier = "Courier New";
constexpr const char* kTimes = "Times New Roman";
constexpr FontStyle kBold = FontStyle::kBold;

// A control that PracticeWindow keeps in the member of its name.
#define MEMBER(name) VCL_MEMBER(PracticeWindow, name)

// clang-format off
const ControlSpec kPracticeWindowControls[] = {
    // Panel1: the window's content above the bottom bar; scrolls on a
    // small screen.
    {MEMBER(Panel1), .kind = Kind::kPanel, .parent = nullptr,
     .left = 0, .top = 0, .width = 1040, .height = 632,
     .back_color = &color::kNavy},
    // Panel2: the controls' face inside the navy frame.
    {.name = "Panel2", .kind = Kind::kPanel, .parent = "Panel1",
     .left = 8, .top = 8, .width = 1024, .height = 624,
     .back_color = &color::kBtnFace},
    {.name = "StaticText1", .kind = Kind::kStaticText, .parent = "Panel2",
     .left = 16, .top = 10, .width = 640, .height = 28, .tab = 5,
     .caption = "Üben: Buchstabe für Buchstabe ver- und entschlüsseln",
     .font = kTimes, .font_px = 21, .style = FontStyle::kBoldItalic,
     .text_color = &color::kMaroon},

    // ---- The task
    // GroupBox1: what to practise on, with which key.
    {MEMBER(GroupBox1), .kind = Kind::kGroupBox, .parent = "Panel2",
     .left = 16, .top = 44, .width = 640, .height = 150, .tab = 0,
     .caption = "Aufgabe"},
    // RadioGroup1: the text: the main window's input or a sample text.
    {MEMBER(RadioGroup1), .kind = Kind::kRadioGroup, .parent = "GroupBox1",
     .left = 12, .top = 18, .width = 220, .height = 66, .tab = 0,
     .caption = "Text", .items = "Eingabetext des Hauptfensters|Beispieltext",
     .item_index = 1, .back_color = &color::kMoneyGreen},
    {.name = "StaticText2", .kind = Kind::kStaticText, .parent = "GroupBox1",
     .left = 12, .top = 96, .width = 70, .height = 17, .tab = 1,
     .caption = "Buchstaben:"},
    // Edit1: how many letters of the text (set by UpDown1).
    {MEMBER(Edit1), .kind = Kind::kEdit, .parent = "GroupBox1",
     .left = 90, .top = 90, .width = 41, .height = 28, .tab = 2,
     .caption = "20", .accessible = "Anzahl der Buchstaben",
     .font = kCourier, .font_px = 16, .style = kBold},
    // UpDown1: chooses the number of letters.
    {MEMBER(UpDown1), .kind = Kind::kUpDown, .parent = "GroupBox1",
     .left = 131, .top = 89, .width = 17, .height = 30, .tab = 3,
     .accessible = "Anzahl der Buchstaben wählen", .min = 5, .max = 60,
     .position = 20},
    // RadioGroup2: encipher or decipher.
    {MEMBER(RadioGroup2), .kind = Kind::kRadioGroup, .parent = "GroupBox1",
     .left = 244, .top = 18, .width = 150, .height = 66, .tab = 4,
     .caption = "Richtung", .items = "Verschlüsseln|Entschlüsseln",
     .item_index = 0, .back_color = &color::kSkyBlue},
    // BitBtn1: key and settings as the main window has them.
    {MEMBER(BitBtn1), .kind = Kind::kBitBtn, .parent = "GroupBox1",
     .left = 406, .top = 22, .width = 222, .height = 25, .tab = 5,
     .caption = "Wie im &Hauptfenster", .button_kind = BitBtn::Kind::kAll},
    // BitBtn2: key and settings drawn at random.
    {MEMBER(BitBtn2), .kind = Kind::kBitBtn, .parent = "GroupBox1",
     .left = 406, .top = 56, .width = 222, .height = 25, .tab = 6,
     .caption = "&Neue Aufgabe", .button_kind = BitBtn::Kind::kRetry},
    // Label1: the key and the settings of the exercise, or why there is
    // none.
    {MEMBER(Label1), .kind = Kind::kLabel, .parent = "GroupBox1",
     .left = 160, .top = 92, .width = 468, .height = 50, .caption = "",
     .accessible = "Die Aufgabe", .font = "MS Sans Serif", .font_px = 11,
     .style = kBold, .text_color = &color::kNavy},

    // ---- The letters
    // GroupBox2: the given letters with their key, the fields beneath.
    {MEMBER(GroupBox2), .kind = Kind::kGroupBox, .parent = "Panel2",
     .left = 16, .top = 200, .width = 640, .height = 328, .tab = 1,
     .caption = "Buchstabe für Buchstabe"},
    // Label2: right, wrong and tips so far.
    {MEMBER(Label2), .kind = Kind::kLabel, .parent = "GroupBox2",
     .left = 12, .top = 300, .width = 8, .height = 18, .caption = "",
     .accessible = "Zähler", .font = kCourier, .font_px = 13,
     .style = kBold, .text_color = &color::kNavy},
    // BitBtn3: the lookup of the field under the cursor in the square.
    {MEMBER(BitBtn3), .kind = Kind::kBitBtn, .parent = "GroupBox2",
     .left = 508, .top = 296, .width = 120, .height = 25, .tab = 1,
     .caption = "&Tipp", .enabled = false,
     .button_kind = BitBtn::Kind::kHelp},

    // ---- The square
    // GroupBox3: the square (made by FormCreate) and the tip in words.
    {MEMBER(GroupBox3), .kind = Kind::kGroupBox, .parent = "Panel2",
     .left = 668, .top = 44, .width = 340, .height = 484, .tab = 2,
     .caption = "Vigenère-Quadrat"},
    // Label3: the tip in words.
    {MEMBER(Label3), .kind = Kind::kLabel, .parent = "GroupBox3",
     .left = 10, .top = 350, .width = 320, .height = 126, .caption = "",
     .accessible = "Tipp", .font = "MS Sans Serif", .font_px = 11,
     .style = kBold, .text_color = &color::kMaroon},

    // ---- The key search exercise
    // GroupBox4: a cipher text whose keyword the learner finds.
    {MEMBER(GroupBox4), .kind = Kind::kGroupBox, .parent = "Panel2",
     .left = 16, .top = 534, .width = 992, .height = 88, .tab = 3,
     .caption = "Schlüssel finden: ein Geheimtext und seine Schlüssellänge"},
    // Memo1: the cipher text of the exercise.
    {MEMBER(Memo1), .kind = Kind::kMemo, .parent = "GroupBox4",
     .left = 12, .top = 20, .width = 420, .height = 62, .tab = 0,
     .accessible = "Geheimtext der Schlüsselaufgabe", .font = kCourier,
     .font_px = 13, .style = kBold, .text_color = &color::kYellow,
     .back_color = &color::kNavy},
    // BitBtn4: a new cipher text with a keyword drawn at random.
    {MEMBER(BitBtn4), .kind = Kind::kBitBtn, .parent = "GroupBox4",
     .left = 444, .top = 20, .width = 200, .height = 25, .tab = 1,
     .caption = "Neue Schlüssel&aufgabe", .button_kind = BitBtn::Kind::kRetry},
    // BitBtn5: opens the analysis window's key search on the cipher text.
    {MEMBER(BitBtn5), .kind = Kind::kBitBtn, .parent = "GroupBox4",
     .left = 444, .top = 54, .width = 200, .height = 25, .tab = 2,
     .caption = "In der &Schlüsselsuche", .enabled = false,
     .button_kind = BitBtn::Kind::kAll},
    // Label4: the key length and the procedure of the exercise.
    {MEMBER(Label4), .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 656, .top = 20, .width = 8, .height = 15, .caption = "",
     .accessible = "Schlüssellänge der Aufgabe", .font = "MS Sans Serif",
     .font_px = 11, .style = kBold, .text_color = &color::kNavy},
    {.name = "StaticText3", .kind = Kind::kStaticText, .parent = "GroupBox4",
     .left = 656, .top = 44, .width = 60, .height = 17, .tab = 3,
     .caption = "Keyword:"},
    // Edit2: the keyword the learner found.
    {MEMBER(Edit2), .kind = Kind::kEdit, .parent = "GroupBox4",
     .left = 716, .top = 38, .width = 160, .height = 28, .tab = 4,
     .caption = "", .accessible = "Gefundenes Keyword", .enabled = false,
     .font = kCourier, .font_px = 16, .style = kBold},
    // BitBtn6: checks the keyword typed.
    {MEMBER(BitBtn6), .kind = Kind::kBitBtn, .parent = "GroupBox4",
     .left = 884, .top = 40, .width = 96, .height = 25, .tab = 5,
     .caption = "&Prüfen", .enabled = false,
     .button_kind = BitBtn::Kind::kAll},
    // Label5: what the check found.
    {MEMBER(Label5), .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 656, .top = 70, .width = 8, .height = 15, .caption = "",
     .accessible = "Ergebnis der Prüfung", .font = "MS Sans Serif",
     .font_px = 11, .style = kBold, .text_color = &color::kMaroon},

    // ---- Bottom bar, along the window's lower edge
    // Panel3: holds the close button.
    {MEMBER(Panel3), .kind = Kind::kPanel, .parent = nullptr,
     .left = 0, .top = 632, .width = 1040, .height = 40,
     .back_color = &color::kBtnFace},
    // BitBtn7: closes the window.
    {MEMBER(BitBtn7), .kind = Kind::kBitBtn, .parent = "Panel3",
     .left = 24, .top = 6, .width = 169, .height = 25, .tab = 0,
     .button_kind = BitBtn::Kind::kClose},
};
// clang-format on

#undef MEMBER

}  // namespace

std::span<const vcl::ControlSpec> PracticeWindowControls() {
  return kPracticeWindowControls;
}
