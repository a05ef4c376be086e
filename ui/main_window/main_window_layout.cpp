// The fixed controls of the main window, in creation order. The controls of
// a group box follow the group box. Tab numbers follow the reading order of
// each group box, column by column from the top, so that the Tab key walks
// the window the way it reads.
#include "ui/main_window/main_window_layout.h"

#include <array>

#include "ui/main_window/main_window.h"

namespace {

using vcl::BitBtn;
using vcl::ControlSpec;
using vcl::FontStyle;
using vcl::Kind;
using vcl::Shape;
namespace color = vcl::color;

constexpr const char* kCourier = "Courier New";
constexpr const char* kTimes = "Times New Roman";
constexpr const char* kSansSerif = "MS Sans Serif";
constexpr FontStyle kBold = FontStyle::kBold;
constexpr FontStyle kBoldItalic = FontStyle::kBoldItalic;

// A control that MainWindow keeps in the member of its name.
#define MEMBER(name) VCL_MEMBER(MainWindow, name)

// Laid out by hand: one control to an entry, placement on its first lines.
// clang-format off
const ControlSpec kMainWindowControls[] = {
    // Panel1: the window's content; scrolls on a small screen.
    {MEMBER(Panel1), .kind = Kind::kPanel, .parent = nullptr,
     .left = 0, .top = 0, .width = 1241, .height = 857},

    // ---- Input side
    // GroupBox1: input side: input text, keyword and key settings.
    {MEMBER(GroupBox1), .kind = Kind::kGroupBox, .parent = "Panel1",
     .left = 8, .top = 48, .width = 593, .height = 545, .tab = 0,
     .caption = "Plaintextseite"},
    // Label1: shows the length of the built key.
    {MEMBER(Label1), .kind = Kind::kLabel, .parent = "GroupBox1",
     .left = 552, .top = 344, .width = 11, .height = 22, .caption = "5",
     .accessible = "... aktuelle Schlüssellänge", .font = kCourier,
     .font_px = 19, .style = kBold},
    // Label4: shows the number of the chosen keyword.
    {MEMBER(Label4), .kind = Kind::kLabel, .parent = "GroupBox1",
     .left = 200, .top = 176, .width = 10, .height = 18, .caption = "0",
     .accessible = "... aktuelle Keyword-Nummer", .font = kCourier,
     .font_px = 16, .style = kBold,
     .text_color = &color::kRed},
    // Memo1: the input text.
    {MEMBER(Memo1), .kind = Kind::kMemo, .parent = "GroupBox1",
     .left = 16, .top = 24, .width = 553, .height = 145, .tab = 0,
     .accessible = "Plaintextseite", .font = kCourier, .font_px = 19,
     .style = kBold,
     .text_color = &color::kYellow, .back_color = &color::kNavy},
    // ComboBox1: chooses the keyword from the list.
    {MEMBER(ComboBox1), .kind = Kind::kComboBox, .parent = "GroupBox1",
     .left = 16, .top = 200, .width = 201, .height = 30, .tab = 2,
     .accessible = "Aktuelles Keyword", .font = kCourier, .font_px = 19,
     .style = kBold},
    // StaticText1: caption of the insert position.
    {.name = "StaticText1", .kind = Kind::kStaticText, .parent = "GroupBox1",
     .left = 400, .top = 312, .width = 99, .height = 23, .tab = 12,
     .caption = "... einfügen ab", .font = kTimes, .font_px = 16,
     .style = kBoldItalic, .text_color = &color::kGreen},
    // Edit1: shows the keyword's insert position.
    {MEMBER(Edit1), .kind = Kind::kEdit, .parent = "GroupBox1",
     .left = 512, .top = 304, .width = 41, .height = 30, .tab = 13,
     .caption = "1", .accessible = "... einfügen ab", .enabled = false,
     .font = kCourier, .font_px = 19,
     .style = kBold},
    // UpDown1: steps the insert position.
    {MEMBER(UpDown1), .kind = Kind::kUpDown, .parent = "GroupBox1",
     .left = 552, .top = 304, .width = 17, .height = 33, .tab = 14,
     .accessible = "Einfügeposition ab", .min = 1, .max = 100, .position = 1},
    // BitBtn1: cleans the input text.
    {MEMBER(BitBtn1), .kind = Kind::kBitBtn, .parent = "GroupBox1",
     .left = 368, .top = 176, .width = 201, .height = 25, .tab = 8,
     .caption = "Text bereinigen", .button_kind = BitBtn::Kind::kOK},
    // BitBtn2: input text in blocks of five and back; unlocks the key step.
    {MEMBER(BitBtn2), .kind = Kind::kBitBtn, .parent = "GroupBox1",
     .left = 368, .top = 208, .width = 201, .height = 25, .tab = 9,
     .caption = "Fünfer Blöcke generieren", .enabled = false,
     .button_kind = BitBtn::Kind::kAll},
    // RadioGroup1: chooses the key mode (items from the key mode table).
    {MEMBER(RadioGroup1), .kind = Kind::kRadioGroup, .parent = "GroupBox1",
     .left = 224, .top = 176, .width = 137, .height = 193, .tab = 7,
     .caption = "Key-Verwendung",  // items: the key mode table's names
     .back_color = &color::kGradientActiveCaption},
    // StaticText3: caption of the keyword number.
    {.name = "StaticText3", .kind = Kind::kStaticText, .parent = "GroupBox1",
     .left = 16, .top = 176, .width = 164, .height = 20, .tab = 1,
     .caption = "... aktuelle Keyword-Nummer", .font = kTimes, .font_px = 13,
     .style = kBoldItalic},

    // Running-key box, inside the input side
    // GroupBox5: running-key box, unlocked by the running key.
    {MEMBER(GroupBox5), .kind = Kind::kGroupBox, .parent = "GroupBox1",
     .left = 184, .top = 376, .width = 401, .height = 161, .tab = 16,
     .caption = "Einstellungen für den Running-Key", .enabled = false},
    // Label14: shows the letters in the running key.
    {MEMBER(Label14), .kind = Kind::kLabel, .parent = "GroupBox5",
     .left = 136, .top = 56, .width = 44, .height = 22, .caption = "6369",
     .accessible = "Zeichen im aktuellen Running-Key", .font = kCourier,
     .font_px = 19, .style = kBold,
     .text_color = &color::kNavy},
    // StaticText4: caption of the running-key memo.
    {.name = "StaticText4", .kind = Kind::kStaticText, .parent = "GroupBox5",
     .left = 8, .top = 56, .width = 125, .height = 20, .tab = 2,
     .caption = "Aktueller Runnig-Key", .enabled = false, .font = kTimes,
     .font_px = 13, .style = kBoldItalic},
    // Memo3: the running key's text.
    {MEMBER(Memo3), .kind = Kind::kMemo, .parent = "GroupBox5",
     .left = 8, .top = 80, .width = 385, .height = 73, .tab = 4,
     .accessible = "Aktueller Running-Key", .font = kCourier, .font_px = 19,
     .style = kBold,
     .text_color = &color::kWhite, .back_color = &color::kTeal},
    // BitBtn5: cleans the running key.
    {MEMBER(BitBtn5), .kind = Kind::kBitBtn, .parent = "GroupBox5",
     .left = 208, .top = 24, .width = 185, .height = 25, .tab = 1,
     .caption = "Running-Key bereinigen", .button_kind = BitBtn::Kind::kOK},
    // StaticText14: caption of the running key's letter count.
    {MEMBER(StaticText14), .kind = Kind::kStaticText, .parent = "GroupBox5",
     .left = 192, .top = 56, .width = 48, .height = 20, .tab = 3,
     .caption = "Zeichen", .enabled = false, .font = kTimes, .font_px = 13,
     .style = kBoldItalic},
    // BitBtn13: empties the running key.
    {MEMBER(BitBtn13), .kind = Kind::kBitBtn, .parent = "GroupBox5",
     .left = 8, .top = 24, .width = 185, .height = 25, .tab = 0,
     .caption = "Löschen", .button_kind = BitBtn::Kind::kNo},

    // RadioGroup3: chooses the procedure: Vigenère or Beaufort.
    {MEMBER(RadioGroup3), .kind = Kind::kRadioGroup, .parent = "GroupBox1",
     .left = 16, .top = 288, .width = 201, .height = 81, .tab = 4,
     .caption = "Verfahren",
     .items = "Vigenère - Chiffrierung|Beaufort - Chiffrierung",
     .item_index = 0, .back_color = &color::kMoneyGreen},
    // StaticText5: caption of the key length.
    {.name = "StaticText5", .kind = Kind::kStaticText, .parent = "GroupBox1",
     .left = 368, .top = 344, .width = 178, .height = 23, .tab = 15,
     .caption = "... aktuelle Schlüssellänge", .font = kTimes, .font_px = 16,
     .style = kBoldItalic, .text_color = &color::kGreen},
    // BitBtn6: checks the settings and builds the key.
    {MEMBER(BitBtn6), .kind = Kind::kBitBtn, .parent = "GroupBox1",
     .left = 368, .top = 240, .width = 201, .height = 25, .tab = 10,
     .caption = "&Alle Eingaben gültig???", .enabled = false,
     .button_kind = BitBtn::Kind::kYes},
    // BitBtn11: empties the input text.
    {MEMBER(BitBtn11), .kind = Kind::kBitBtn, .parent = "GroupBox1",
     .left = 368, .top = 272, .width = 201, .height = 25, .tab = 11,
     .caption = "Eingabetext löschen", .button_kind = BitBtn::Kind::kNo},
    // RadioGroup5: chooses with or without the keyword.
    {MEMBER(RadioGroup5), .kind = Kind::kRadioGroup, .parent = "GroupBox1",
     .left = 16, .top = 464, .width = 161, .height = 73, .tab = 6,
     .caption = "Keyword-Nutzung",
     .items = "ohne Keyword-Nutzung|mit Keyword-Nutzung", .item_index = 1,
     .back_color = &color::kSkyBlue},
    // Edit3: an editable copy of the keyword.
    {MEMBER(Edit3), .kind = Kind::kEdit, .parent = "GroupBox1",
     .left = 16, .top = 248, .width = 201, .height = 30, .tab = 3,
     .accessible = "Keyword, bearbeitbare Kopie", .font = kCourier,
     .font_px = 19, .style = kBold,
     .text_color = &color::kWhite, .back_color = &color::kInfoText},
    // RadioGroup6: chooses the matrix entry: standard or reverse.
    {MEMBER(RadioGroup6), .kind = Kind::kRadioGroup, .parent = "GroupBox1",
     .left = 16, .top = 376, .width = 161, .height = 73, .tab = 5,
     .caption = "Matrix-Eintrag", .items = "Standard|Revers", .item_index = 0,
     .back_color = &color::kScrollBar},

    // ---- Run control
    // GroupBox2: run control: key text, direction, run and reset.
    {MEMBER(GroupBox2), .kind = Kind::kGroupBox, .parent = "Panel1",
     .left = 8, .top = 600, .width = 593, .height = 249, .tab = 1,
     .caption = "Ablaufsteuerung"},
    // BitBtn3: resets everything for a new run.
    {MEMBER(BitBtn3), .kind = Kind::kBitBtn, .parent = "GroupBox2",
     .left = 424, .top = 176, .width = 153, .height = 25, .tab = 6,
     .caption = "&Alles Wiederholen", .enabled = false,
     .button_kind = BitBtn::Kind::kRetry},
    // BitBtn4: closes the program.
    {MEMBER(BitBtn4), .kind = Kind::kBitBtn, .parent = "GroupBox2",
     .left = 424, .top = 216, .width = 153, .height = 25, .tab = 7,
     .button_kind = BitBtn::Kind::kClose},
    // RadioGroup2: chooses encoding or decoding.
    {MEMBER(RadioGroup2), .kind = Kind::kRadioGroup, .parent = "GroupBox2",
     .left = 16, .top = 136, .width = 113, .height = 105, .tab = 2,
     .caption = "Arbeitsrichtung", .items = "Encode|Decode", .item_index = 0,
     .back_color = &color::kHighlightText},
    // Button1: runs the cipher.
    {MEMBER(Button1), .kind = Kind::kButton, .parent = "GroupBox2",
     .left = 424, .top = 136, .width = 153, .height = 25, .tab = 5,
     .caption = "Verschlüsseln", .enabled = false},
    // StaticText10: caption of the key memo.
    {.name = "StaticText10", .kind = Kind::kStaticText, .parent = "GroupBox2",
     .left = 208, .top = 8, .width = 181, .height = 23, .tab = 0,
     .caption = "Aktueller Gesamtschlüssel", .font = kTimes, .font_px = 16,
     .style = kBoldItalic, .text_color = &color::kNavy},
    // Memo4: the whole key text; a stream key is brought back here.
    {MEMBER(Memo4), .kind = Kind::kMemo, .parent = "GroupBox2",
     .left = 16, .top = 32, .width = 561, .height = 97, .tab = 1,
     .accessible = "Aktueller Gesamtschlüssel", .font = kCourier, .font_px = 19,
     .style = kBold,
     .text_color = &color::kRed, .back_color = &color::kSilver},
    // BitBtn12: key text in blocks of five and back.
    {MEMBER(BitBtn12), .kind = Kind::kBitBtn, .parent = "GroupBox2",
     .left = 136, .top = 136, .width = 281, .height = 25, .tab = 3,
     .caption = "Fünfer Blöcke generieren", .enabled = false,
     .button_kind = BitBtn::Kind::kAll},

    // Auto-key blender, inside the run control
    // GroupBox8: auto-key blender, unlocked by the auto-key modes.
    {MEMBER(GroupBox8), .kind = Kind::kGroupBox, .parent = "GroupBox2",
     .left = 136, .top = 168, .width = 281, .height = 73, .tab = 4,
     .caption = "Auto-Key Blender", .enabled = false, .font = kSansSerif,
     .font_px = 11, .text_color = &color::kWhite,
     .back_color = &color::kGrayText},
    // UpDown2: steps the blender letter.
    {MEMBER(UpDown2), .kind = Kind::kUpDown, .parent = "GroupBox8",
     .left = 40, .top = 24, .width = 17, .height = 33, .tab = 1,
     .accessible = "Auto-Key Blender", .min = 65, .max = 90,
     .position = kUpDown2StartPosition},
    // Edit2: shows the blender letter.
    {MEMBER(Edit2), .kind = Kind::kEdit, .parent = "GroupBox8",
     .left = 8, .top = 24, .width = 33, .height = 31, .tab = 0,
     .caption = kDefaultBlenderLetter, .accessible = "Auto-Key Blender",
     .enabled = false, .font = kCourier,
     .font_px = 21, .style = kBold, .text_color = &color::kWindowText,
     .back_color = &color::kSilver},
    // UpDown3: steps the blender frequency.
    {MEMBER(UpDown3), .kind = Kind::kUpDown, .parent = "GroupBox8",
     .left = 128, .top = 32, .width = 17, .height = 33, .tab = 4,
     .accessible = "Frequency", .min = 2, .max = 15, .position = 7},
    // Edit4: shows the blender frequency.
    {MEMBER(Edit4), .kind = Kind::kEdit, .parent = "GroupBox8",
     .left = 104, .top = 32, .width = 25, .height = 30, .tab = 3,
     .caption = "7", .accessible = "Frequency", .enabled = false,
     .font = kCourier, .font_px = 19,
     .style = kBold, .text_color = &color::kWhite,
     .back_color = &color::kBlack},
    // StaticText19: caption of the frequency.
    {.name = "StaticText19", .kind = Kind::kStaticText, .parent = "GroupBox8",
     .left = 88, .top = 16, .width = 63, .height = 17, .tab = 2,
     .caption = "Frequency", .font = kSansSerif, .font_px = 11,
     .style = kBold, .text_color = &color::kRed},
    // RadioGroup7: the blender letter inserted or replacing.
    {MEMBER(RadioGroup7), .kind = Kind::kRadioGroup, .parent = "GroupBox8",
     .left = 184, .top = 8, .width = 89, .height = 57, .tab = 5,
     .caption = "Verwendung", .items = "Einfügen|Ersetzen", .item_index = 1,
     .font = kSansSerif, .font_px = 11, .text_color = &color::kYellow},

    // ---- Output side
    // GroupBox3: output side.
    {MEMBER(GroupBox3), .kind = Kind::kGroupBox, .parent = "Panel1",
     .left = 616, .top = 48, .width = 617, .height = 177, .tab = 2,
     .caption = "Ciphertextseite"},
    // Memo2: the output text.
    {MEMBER(Memo2), .kind = Kind::kMemo, .parent = "GroupBox3",
     .left = 16, .top = 24, .width = 585, .height = 145, .tab = 0,
     .accessible = "Ciphertextseite", .font = kCourier, .font_px = 19,
     .style = kBold,
     .text_color = &color::kWhite, .back_color = &color::kBlack},

    // ---- Analysis strip (its 80 panels are added at creation)
    // GroupBox4: analysis strip: the run at one position and around it.
    {MEMBER(GroupBox4), .kind = Kind::kGroupBox, .parent = "Panel1",
     .left = 616, .top = 232, .width = 617, .height = 377, .tab = 3,
     .caption = "Analyse des gesamten Chiffrier- /Dechiffrierverfahrens"},
    // Shape1: frame of the middle column.
    {.name = "Shape1", .kind = Kind::kShape, .parent = "GroupBox4",
     .left = 272, .top = 16, .width = 41, .height = 65,
     .back_color = &color::kMoneyGreen, .shape = Shape::Type::kRoundRect},
    // Label2: caption of the position row.
    {.name = "Label2", .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 8, .top = 24, .width = 170, .height = 15,
     .caption = "Zeichenposition im Eingabetext", .font = kTimes,
     .font_px = 13, .style = kBold},
    // Label3: caption of the plain-text row.
    {MEMBER(Label3), .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 8, .top = 104, .width = 201, .height = 15,
     .caption = "Plaintextzeichen auf Zeichenposition", .font = kTimes,
     .font_px = 13, .style = kBold},
    // Label7: caption of the key row.
    {.name = "Label7", .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 8, .top = 184, .width = 193, .height = 15,
     .caption = "Keytextzeichen auf Zeichenposition", .font = kTimes,
     .font_px = 13, .style = kBold},
    // Label8: caption of the cipher-text row.
    {MEMBER(Label8), .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 8, .top = 264, .width = 210, .height = 15,
     .caption = "Ciphertextzeichen auf Zeichenposition", .font = kTimes,
     .font_px = 13, .style = kBold},
    // Label9: the position in the middle column.
    {MEMBER(Label9), .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 280, .top = 24, .width = 20, .height = 18, .caption = "10",
     .accessible = "Zeichenposition im Eingabetext, Mittelspalte",
     .font = kCourier, .font_px = 16, .style = kBold,
     .text_color = &color::kRed},
    // Label10: the cleaned input's length, the strip's end.
    {MEMBER(Label10), .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 576, .top = 376, .width = 6, .height = 13, .caption = "0",
     .accessible = "Länge des bereinigten Eingabetexts"},
    // Shape2: frame of the middle column.
    {.name = "Shape2", .kind = Kind::kShape, .parent = "GroupBox4",
     .left = 272, .top = 96, .width = 41, .height = 65,
     .back_color = &color::kMoneyGreen, .shape = Shape::Type::kRoundRect},
    // Label11: the plain-text letter at the position.
    {MEMBER(Label11), .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 288, .top = 104, .width = 11, .height = 22, .caption = "A",
     .accessible = "Plaintextzeichen, Mittelspalte", .font = kCourier,
     .font_px = 19, .style = kBold,
     .text_color = &color::kYellow, .back_color = &color::kNavy},
    // Shape3: frame of the middle column.
    {.name = "Shape3", .kind = Kind::kShape, .parent = "GroupBox4",
     .left = 272, .top = 176, .width = 41, .height = 65,
     .back_color = &color::kMoneyGreen, .shape = Shape::Type::kRoundRect},
    // Label12: the key letter at the position.
    {MEMBER(Label12), .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 288, .top = 184, .width = 11, .height = 22, .caption = "?",
     .accessible = "Keytextzeichen, Mittelspalte", .font = kCourier,
     .font_px = 19, .style = kBold,
     .text_color = &color::kRed, .back_color = &color::kBtnFace},
    // Shape4: frame of the middle column.
    {.name = "Shape4", .kind = Kind::kShape, .parent = "GroupBox4",
     .left = 272, .top = 256, .width = 41, .height = 65,
     .back_color = &color::kMoneyGreen, .shape = Shape::Type::kRoundRect},
    // Label13: the cipher-text letter at the position.
    {MEMBER(Label13), .kind = Kind::kLabel, .parent = "GroupBox4",
     .left = 288, .top = 264, .width = 11, .height = 22, .caption = "?",
     .accessible = "Ciphertextzeichen, Mittelspalte", .font = kCourier,
     .font_px = 19, .style = kBold,
     .text_color = &color::kWhite, .back_color = &color::kBlack},
    // ScrollBar1: moves the strip along the text.
    {MEMBER(ScrollBar1), .kind = Kind::kScrollBar, .parent = "GroupBox4",
     .left = 8, .top = 344, .width = 593, .height = 17, .tab = 0,
     .accessible = "Zeichenposition im Eingabetext", .min = 1, .max = 32767,
     .position = 1},
    // StaticText9: the strip's start, 1.
    {.name = "StaticText9", .kind = Kind::kStaticText, .parent = "GroupBox4",
     .left = 8, .top = 376, .width = 10, .height = 17, .tab = 1,
     .caption = "1"},
    // Button2: opens the window "Vigenère-Quadrat", which shows the
    // strip's position as a lookup in the square.
    {MEMBER(Button2), .kind = Kind::kButton, .parent = "GroupBox4",
     .left = 440, .top = 16, .width = 161, .height = 25, .tab = 2,
     .caption = "Vigenère-&Quadrat …"},
    // Button3: opens the practice window "Üben" (enciphering and
    // deciphering by hand, letter by letter).
    {MEMBER(Button3), .kind = Kind::kButton, .parent = "GroupBox4",
     .left = 330, .top = 16, .width = 100, .height = 25, .tab = 3,
     .caption = "Ü&ben …"},

    // StaticText2: the window's title line.
    {.name = "StaticText2", .kind = Kind::kStaticText, .parent = "Panel1",
     .left = 8, .top = 8, .width = 920, .height = 30, .tab = 4,
     .caption = "Universelles Vigenère- und Beaufort Chiffrier- und "
                "Dechiffrierprogramm - Standard  und revers",
     .font = kTimes, .font_px = 23, .style = kBoldItalic,
     .text_color = &color::kMaroon},

    // ---- Tests panel
    // GroupBox6: tests panel, unlocked by a run.
    {MEMBER(GroupBox6), .kind = Kind::kGroupBox, .parent = "Panel1",
     .left = 616, .top = 624, .width = 617, .height = 225, .tab = 5,
     .caption = "Tests und Auswertungen", .enabled = false},
    // Label5: count of the original input characters.
    {MEMBER(Label5), .kind = Kind::kLabel, .parent = "GroupBox6",
     .left = 304, .top = 16, .width = 39, .height = 23, .caption = "212",
     .accessible = "Anzahl der ursprünglichen Eingabezeichen", .font = kCourier,
     .font_px = 21, .style = kBold,
     .text_color = &color::kNavy},
    // Label6: count of the cleaned input letters.
    {MEMBER(Label6), .kind = Kind::kLabel, .parent = "GroupBox6",
     .left = 304, .top = 40, .width = 13, .height = 23, .caption = "0",
     .accessible = "Anzahl der bereinigten Eingabezeichen", .font = kCourier,
     .font_px = 21, .style = kBold,
     .text_color = &color::kNavy},
    // Label15: the cipher branch of the last run.
    {MEMBER(Label15), .kind = Kind::kLabel, .parent = "GroupBox6",
     .left = 64, .top = 64, .width = 40, .height = 13, .caption = "Zweig 1",
     .accessible = "Verfahren", .font = kTimes, .font_px = 11, .style = kBold,
     .text_color = &color::kRed},
    // StaticText7: caption of the original count.
    {.name = "StaticText7", .kind = Kind::kStaticText, .parent = "GroupBox6",
     .left = 8, .top = 16, .width = 294, .height = 23, .tab = 0,
     .caption = "Anzahl der ursprünglichen Eingabezeichen", .font = kTimes,
     .font_px = 16, .style = kBoldItalic, .text_color = &color::kGreen},
    // StaticText8: caption of the cleaned count.
    {.name = "StaticText8", .kind = Kind::kStaticText, .parent = "GroupBox6",
     .left = 8, .top = 40, .width = 267, .height = 23, .tab = 1,
     .caption = "Anzahl der bereinigten Eingabezeichen", .font = kTimes,
     .font_px = 16, .style = kBoldItalic, .text_color = &color::kGreen},
    // RadioGroup4: chooses the text the tests read.
    {MEMBER(RadioGroup4), .kind = Kind::kRadioGroup, .parent = "GroupBox6",
     .left = 8, .top = 88, .width = 153, .height = 121, .tab = 3,
     .caption = "Bezugstext für die Statistik",
     .items = "Eingabetext|Keytext|Ausgabetext", .item_index = 0},
    // BitBtn7: opens the statistics window.
    {MEMBER(BitBtn7), .kind = Kind::kBitBtn, .parent = "GroupBox6",
     .left = 360, .top = 56, .width = 249, .height = 25, .tab = 6,
     .caption = "Frequenzanalyse", .button_kind = BitBtn::Kind::kOK},
    // BitBtn8: opens the analysis window on the Kasiski test.
    {MEMBER(BitBtn8), .kind = Kind::kBitBtn, .parent = "GroupBox6",
     .left = 360, .top = 88, .width = 249, .height = 25, .tab = 7,
     .caption = "Kasiski-Test", .button_kind = BitBtn::Kind::kOK},
    // BitBtn9: opens the analysis window on the Friedman test.
    {MEMBER(BitBtn9), .kind = Kind::kBitBtn, .parent = "GroupBox6",
     .left = 360, .top = 120, .width = 249, .height = 25, .tab = 8,
     .caption = "Friedmann-Test", .button_kind = BitBtn::Kind::kOK},
    // BitBtn10: opens the statistics window.
    {MEMBER(BitBtn10), .kind = Kind::kBitBtn, .parent = "GroupBox6",
     .left = 360, .top = 184, .width = 249, .height = 25, .tab = 10,
     .caption = "Statistische Auswertung", .button_kind = BitBtn::Kind::kHelp},
    // BitBtn14: output text in blocks of five and back.
    {MEMBER(BitBtn14), .kind = Kind::kBitBtn, .parent = "GroupBox6",
     .left = 360, .top = 24, .width = 249, .height = 25, .tab = 5,
     .caption = "Fünfer Blöcke generieren", .button_kind = BitBtn::Kind::kAll},

    // Security lights, inside the tests panel
    // GroupBox7: security lamps of the key mode.
    {MEMBER(GroupBox7), .kind = Kind::kGroupBox, .parent = "GroupBox6",
     .left = 168, .top = 88, .width = 153, .height = 121, .tab = 4,
     .caption = "Sicherheits-Stufe"},
    // Shape5: the lamps' housing.
    {.name = "Shape5", .kind = Kind::kShape, .parent = "GroupBox7",
     .left = 8, .top = 16, .width = 33, .height = 97,
     .back_color = &color::kBlack, .shape = Shape::Type::kRectangle},
    // Shape6: red lamp: potentially unsafe.
    {MEMBER(Shape6), .kind = Kind::kShape, .parent = "GroupBox7",
     .left = 16, .top = 24, .width = 17, .height = 17,
     .accessible = "potentiell unsicher", .back_color = &color::kRed,
     .shape = Shape::Type::kCircle},
    // Shape7: yellow lamp: reasonably safe.
    {MEMBER(Shape7), .kind = Kind::kShape, .parent = "GroupBox7",
     .left = 16, .top = 56, .width = 17, .height = 17,
     .accessible = "hinreichend sicher", .back_color = &color::kGray,
     .shape = Shape::Type::kCircle},
    // Shape8: green lamp: very safe.
    {MEMBER(Shape8), .kind = Kind::kShape, .parent = "GroupBox7",
     .left = 16, .top = 88, .width = 17, .height = 17,
     .accessible = "sehr sicher", .back_color = &color::kGray,
     .shape = Shape::Type::kCircle},
    // StaticText15: caption of the red lamp.
    {.name = "StaticText15", .kind = Kind::kStaticText, .parent = "GroupBox7",
     .left = 56, .top = 24, .width = 89, .height = 17, .tab = 0,
     .caption = "potentiell unsicher"},
    // StaticText16: caption of the yellow lamp.
    {.name = "StaticText16", .kind = Kind::kStaticText, .parent = "GroupBox7",
     .left = 56, .top = 56, .width = 90, .height = 17, .tab = 1,
     .caption = "hinreichend sicher"},
    // StaticText17: caption of the green lamp.
    {.name = "StaticText17", .kind = Kind::kStaticText, .parent = "GroupBox7",
     .left = 56, .top = 88, .width = 55, .height = 17, .tab = 2,
     .caption = "sehr sicher"},

    // BitBtn15: opens the analysis window on the kappa test.
    {MEMBER(BitBtn15), .kind = Kind::kBitBtn, .parent = "GroupBox6",
     .left = 360, .top = 152, .width = 249, .height = 25, .tab = 9,
     .caption = "Kappa-Test", .button_kind = BitBtn::Kind::kOK},
    // StaticText20: caption of the branch.
    {.name = "StaticText20", .kind = Kind::kStaticText, .parent = "GroupBox6",
     .left = 8, .top = 64, .width = 53, .height = 17, .tab = 2,
     .caption = "Verfahren:"},

    // ---- Dates at the top right
    // StaticText6: date the program was begun.
    {.name = "StaticText6", .kind = Kind::kStaticText, .parent = "Panel1",
     .left = 1032, .top = 16, .width = 46, .height = 17, .tab = 6,
     .caption = "7.2.2014", .font = kSansSerif, .font_px = 11,
     .text_color = &color::kRed},
    // StaticText11: date of the current state.
    {.name = "StaticText11", .kind = Kind::kStaticText, .parent = "Panel1",
     .left = 1176, .top = 16, .width = 58, .height = 17, .tab = 7,
     .caption = "21.12.2016", .font = kSansSerif, .font_px = 11,
     .text_color = &color::kRed},
    // StaticText12: caption of the first date.
    {.name = "StaticText12", .kind = Kind::kStaticText, .parent = "Panel1",
     .left = 952, .top = 16, .width = 74, .height = 17, .tab = 8,
     .caption = "Datum Beginn:"},
    // StaticText13: caption of the second date.
    {.name = "StaticText13", .kind = Kind::kStaticText, .parent = "Panel1",
     .left = 1088, .top = 16, .width = 79, .height = 17, .tab = 9,
     .caption = "Aktueller Stand:"},
};
// clang-format on

#undef MEMBER

}  // namespace

std::span<const vcl::ControlSpec> MainWindowControls() {
  return kMainWindowControls;
}

std::vector<vcl::StatusBar::PanelSpec> MainWindowStatusPanels(
    const QString& default_keyword) {
  return {
      {QStringLiteral("Aktuelles Keyword:"), 100},
      {default_keyword, 150},
      {QStringLiteral("Länge Keyword:"), 85},
      {QString::number(default_keyword.size()), 25},
      {QStringLiteral("Key-Nummer:"), 90},
      {QStringLiteral("0"), 25},
      {QStringLiteral("Zeichenzahl Eingabetext:"), 140},
      {QStringLiteral("212"), 30},
      {QStringLiteral("Einfügeposition ab:"), 120},
      {QStringLiteral("1"), 25},
      {QStringLiteral("Anzahl Keytext-Zeichen:"), 130},
      {QStringLiteral("0"), 30},
      {QStringLiteral("Anzahl Ciphertext-Zeichen"), 150},
      {QStringLiteral("0"), 50},
  };
}
