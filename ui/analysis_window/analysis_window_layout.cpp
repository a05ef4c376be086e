// The fixed controls of the analysis window, in creation order: the text
// to analyse on top, one page per test and one for the key search below,
// the close button, the progress and the state of the work at the bottom.
// The bar charts inside the pages are made by FormCreate.
#include "ui/analysis_window/analysis_window_layout.h"

#include "ui/analysis_window/analysis_window.h"

namespace {

using vcl::BitBtn;
using vcl::ControlSpec;
using vcl::FontStyle;
using vcl::Kind;
namespace color = vcl::color;

constexpr const char* kCourier = "Courier New";
constexpr const char* kTimes = "Times New Roman";
constexpr FontStyle kBold = FontStyle::kBold;
constexpr FontStyle kBoldItalic = FontStyle::kBoldItalic;

// A control that AnalysisWindow keeps in the member of its name.
#define MEMBER(name) VCL_MEMBER(AnalysisWindow, name)

// clang-format off
const ControlSpec kAnalysisWindowControls[] = {
    // Panel0: the window's content above the bottom bar; scrolls on a
    // small screen. As in the statistics window: a navy frame around the
    // panel.
    {.name = "Panel0", .kind = Kind::kPanel, .parent = nullptr,
     .left = 0, .top = 0, .width = 1106, .height = 692,
     .back_color = &color::kNavy},
    {.name = "Panel1", .kind = Kind::kPanel, .parent = "Panel0",
     .left = 8, .top = 8, .width = 1090, .height = 684,
     .back_color = &color::kBtnFace},
    {.name = "StaticText1", .kind = Kind::kStaticText, .parent = "Panel1",
     .left = 16, .top = 12, .width = 640, .height = 28, .tab = 5,
     .caption = "Kryptoanalyse: Kasiski-, Friedmann- und Kappa-Test, "
                "Schlüsselsuche",
     .font = kTimes, .font_px = 21, .style = kBoldItalic,
     .text_color = &color::kMaroon},

    // ---- The text to analyse
    {.name = "GroupBox1", .kind = Kind::kGroupBox, .parent = "Panel1",
     .left = 16, .top = 44, .width = 1057, .height = 156, .tab = 0,
     .caption = "Zu analysierender Text (nur die Buchstaben A bis Z zählen)"},
    // Memo1: the text to analyse, pasted or fetched.
    {MEMBER(Memo1), .kind = Kind::kMemo, .parent = "GroupBox1",
     .left = 12, .top = 22, .width = 640, .height = 122, .tab = 0,
     .accessible = "Zu analysierender Text", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kYellow,
     .back_color = &color::kNavy},
    // BitBtn1: cleans the own text and analyses it.
    {MEMBER(BitBtn1), .kind = Kind::kBitBtn, .parent = "GroupBox1",
     .left = 664, .top = 22, .width = 185, .height = 25, .tab = 1,
     .caption = "&Analysieren", .button_kind = BitBtn::Kind::kOK},
    // BitBtn2: fetches the main window's reference text.
    {MEMBER(BitBtn2), .kind = Kind::kBitBtn, .parent = "GroupBox1",
     .left = 664, .top = 54, .width = 185, .height = 25, .tab = 2,
     .caption = "Be&zugstext holen", .button_kind = BitBtn::Kind::kAll},
    // BitBtn3: fetches the main window's input field.
    {MEMBER(BitBtn3), .kind = Kind::kBitBtn, .parent = "GroupBox1",
     .left = 664, .top = 86, .width = 185, .height = 25, .tab = 3,
     .caption = "&Eingabefeld holen", .button_kind = BitBtn::Kind::kAll},
    // RadioGroup1: the language of the plain text.
    {MEMBER(RadioGroup1), .kind = Kind::kRadioGroup, .parent = "GroupBox1",
     .left = 864, .top = 16, .width = 177, .height = 65, .tab = 4,
     .caption = "Sprache des Klartextes", .items = "Deutsch|Englisch",
     .item_index = 0, .back_color = &color::kMoneyGreen},
    {.name = "StaticText2", .kind = Kind::kStaticText, .parent = "GroupBox1",
     .left = 864, .top = 92, .width = 42, .height = 17, .tab = 5,
     .caption = "Quelle:"},
    // Label1: where the text came from.
    {MEMBER(Label1), .kind = Kind::kLabel, .parent = "GroupBox1",
     .left = 940, .top = 90, .width = 8, .height = 18, .caption = "–",
     .accessible = "Quelle des Textes", .font = kCourier, .font_px = 13,
     .style = kBold, .text_color = &color::kNavy},
    {.name = "StaticText3", .kind = Kind::kStaticText, .parent = "GroupBox1",
     .left = 864, .top = 116, .width = 62, .height = 17, .tab = 6,
     .caption = "Buchstaben:"},
    // Label2: how many letters it has.
    {MEMBER(Label2), .kind = Kind::kLabel, .parent = "GroupBox1",
     .left = 940, .top = 114, .width = 8, .height = 18, .caption = "0",
     .accessible = "Anzahl der Buchstaben", .font = kCourier, .font_px = 13,
     .style = kBold, .text_color = &color::kNavy},

    // ---- The pages
    // PageControl1: one page per test and one for the key search.
    {MEMBER(PageControl1), .kind = Kind::kPageControl, .parent = "Panel1",
     .left = 16, .top = 208, .width = 1057, .height = 472, .tab = 1,
     .accessible = "Seiten der Analyse"},
    {.name = "TabSheet1", .kind = Kind::kTabSheet, .parent = "PageControl1",
     .left = 0, .top = 0, .width = 0, .height = 0,
     .caption = "Kasiski-Test", .back_color = &color::kBtnFace},
    {.name = "StaticText4", .kind = Kind::kStaticText, .parent = "TabSheet1",
     .left = 8, .top = 8, .width = 360, .height = 20, .tab = 0,
     .caption = "Wiederholte Folgen von drei und mehr Buchstaben",
     .font = kTimes, .font_px = 16, .style = kBoldItalic,
     .text_color = &color::kGreen},
    // ListBox1: the repeated sequences with their distances.
    {MEMBER(ListBox1), .kind = Kind::kListBox, .parent = "TabSheet1",
     .left = 8, .top = 32, .width = 430, .height = 368, .tab = 1,
     .accessible = "Wiederholte Folgen", .font = kCourier, .font_px = 13,
     .style = kBold, .text_color = &color::kNavy},
    // Label4: how many sequences were found.
    {MEMBER(Label4), .kind = Kind::kLabel, .parent = "TabSheet1",
     .left = 8, .top = 410, .width = 8, .height = 15, .caption = "",
     .accessible = "Anzahl der Folgen"},
    // GroupBox2: frame of the divisor bars.
    {MEMBER(GroupBox2), .kind = Kind::kGroupBox, .parent = "TabSheet1",
     .left = 448, .top = 8, .width = 593, .height = 392, .tab = 2,
     .caption = "Abstände, die durch die Schlüssellänge teilbar sind"},
    {.name = "StaticText5", .kind = Kind::kStaticText, .parent = "TabSheet1",
     .left = 448, .top = 410, .width = 200, .height = 20, .tab = 3,
     .caption = "Wahrscheinliche Schlüssellängen:", .font = kTimes,
     .font_px = 16, .style = kBoldItalic, .text_color = &color::kGreen},
    // Label5: the likely key lengths after Kasiski.
    {MEMBER(Label5), .kind = Kind::kLabel, .parent = "TabSheet1",
     .left = 680, .top = 408, .width = 8, .height = 22, .caption = "–",
     .accessible = "Wahrscheinliche Schlüssellängen", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kRed},

    {.name = "TabSheet2", .kind = Kind::kTabSheet, .parent = "PageControl1",
     .left = 0, .top = 0, .width = 0, .height = 0,
     .caption = "Friedmann-Test", .back_color = &color::kBtnFace},
    // GroupBox3: the index of coincidence beside the references.
    {MEMBER(GroupBox3), .kind = Kind::kGroupBox, .parent = "TabSheet2",
     .left = 8, .top = 8, .width = 330, .height = 392, .tab = 0,
     .caption = "Koinzidenzindex"},
    {.name = "StaticText6", .kind = Kind::kStaticText, .parent = "GroupBox3",
     .left = 12, .top = 24, .width = 150, .height = 17, .tab = 0,
     .caption = "Koinzidenzindex des Textes:"},
    // Label6: the text's index.
    {MEMBER(Label6), .kind = Kind::kLabel, .parent = "GroupBox3",
     .left = 230, .top = 22, .width = 8, .height = 18, .caption = "–",
     .accessible = "Koinzidenzindex des Textes", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kRed},
    {.name = "StaticText7", .kind = Kind::kStaticText, .parent = "GroupBox3",
     .left = 12, .top = 48, .width = 150, .height = 17, .tab = 1,
     .caption = "erwartet für Deutsch:"},
    // Label7: the index of German.
    {MEMBER(Label7), .kind = Kind::kLabel, .parent = "GroupBox3",
     .left = 230, .top = 46, .width = 8, .height = 18, .caption = "–",
     .accessible = "Koinzidenzindex für Deutsch", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kNavy},
    {.name = "StaticText8", .kind = Kind::kStaticText, .parent = "GroupBox3",
     .left = 12, .top = 72, .width = 150, .height = 17, .tab = 2,
     .caption = "erwartet für Englisch:"},
    // Label8: the index of English.
    {MEMBER(Label8), .kind = Kind::kLabel, .parent = "GroupBox3",
     .left = 230, .top = 70, .width = 8, .height = 18, .caption = "–",
     .accessible = "Koinzidenzindex für Englisch", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kNavy},
    {.name = "StaticText9", .kind = Kind::kStaticText, .parent = "GroupBox3",
     .left = 12, .top = 96, .width = 150, .height = 17, .tab = 3,
     .caption = "erwartet für Zufall (1/26):"},
    // Label9: the index of random letters.
    {MEMBER(Label9), .kind = Kind::kLabel, .parent = "GroupBox3",
     .left = 230, .top = 94, .width = 8, .height = 18, .caption = "–",
     .accessible = "Koinzidenzindex für Zufall", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kNavy},
    {.name = "StaticText10", .kind = Kind::kStaticText, .parent = "GroupBox3",
     .left = 12, .top = 128, .width = 200, .height = 17, .tab = 4,
     .caption = "Schlüssellänge nach Friedman:"},
    // Label10: Friedman's estimate of the key length.
    {MEMBER(Label10), .kind = Kind::kLabel, .parent = "GroupBox3",
     .left = 230, .top = 126, .width = 8, .height = 18, .caption = "–",
     .accessible = "Schlüssellänge nach Friedman", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kRed},
    {.name = "StaticText11", .kind = Kind::kStaticText, .parent = "GroupBox3",
     .left = 12, .top = 152, .width = 200, .height = 17, .tab = 5,
     .caption = "Spaltenzahl mit bestem Index:"},
    // Label11: the column count with the best index.
    {MEMBER(Label11), .kind = Kind::kLabel, .parent = "GroupBox3",
     .left = 230, .top = 150, .width = 8, .height = 18, .caption = "–",
     .accessible = "Spaltenzahl mit bestem Index", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kRed},
    // GroupBox4: frame of the column index bars.
    {MEMBER(GroupBox4), .kind = Kind::kGroupBox, .parent = "TabSheet2",
     .left = 346, .top = 8, .width = 695, .height = 392, .tab = 1,
     .caption = "Mittlerer Koinzidenzindex der Spalten nach Schlüssellänge"},
    // Label12: a note on the Friedman test.
    {MEMBER(Label12), .kind = Kind::kLabel, .parent = "TabSheet2",
     .left = 8, .top = 410, .width = 8, .height = 15, .caption = "",
     .accessible = "Hinweis zum Friedmann-Test"},

    {.name = "TabSheet3", .kind = Kind::kTabSheet, .parent = "PageControl1",
     .left = 0, .top = 0, .width = 0, .height = 0,
     .caption = "Kappa-Test", .back_color = &color::kBtnFace},
    // GroupBox5: frame of the kappa bars.
    {MEMBER(GroupBox5), .kind = Kind::kGroupBox, .parent = "TabSheet3",
     .left = 8, .top = 8, .width = 1033, .height = 392, .tab = 0,
     .caption = "Koinzidenzrate des Textes mit sich selbst, verschoben um "
                "1 bis 60 Stellen"},
    {.name = "StaticText12", .kind = Kind::kStaticText, .parent = "TabSheet3",
     .left = 8, .top = 410, .width = 180, .height = 20, .tab = 1,
     .caption = "Spitzen bei Verschiebung:", .font = kTimes, .font_px = 16,
     .style = kBoldItalic, .text_color = &color::kGreen},
    // Label13: the shifts with peaks.
    {MEMBER(Label13), .kind = Kind::kLabel, .parent = "TabSheet3",
     .left = 196, .top = 408, .width = 8, .height = 22, .caption = "–",
     .accessible = "Spitzen bei Verschiebung", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kNavy},
    {.name = "StaticText13", .kind = Kind::kStaticText, .parent = "TabSheet3",
     .left = 760, .top = 410, .width = 60, .height = 20, .tab = 2,
     .caption = "Periode:", .font = kTimes, .font_px = 16,
     .style = kBoldItalic, .text_color = &color::kGreen},
    // Label14: the period after the Kappa test.
    {MEMBER(Label14), .kind = Kind::kLabel, .parent = "TabSheet3",
     .left = 830, .top = 408, .width = 8, .height = 22, .caption = "–",
     .accessible = "Periode nach dem Kappa-Test", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kRed},

    {.name = "TabSheet4", .kind = Kind::kTabSheet, .parent = "PageControl1",
     .left = 0, .top = 0, .width = 0, .height = 0,
     .caption = "Schlüsselsuche", .back_color = &color::kBtnFace},
    // The key mode to attack, and what the attack achieved beside the lamps
    // the main window gives that mode.
    {.name = "StaticText23", .kind = Kind::kStaticText, .parent = "TabSheet4",
     .left = 8, .top = 12, .width = 100, .height = 20, .tab = 0,
     .caption = "Schlüsselart", .font = kTimes, .font_px = 16,
     .style = kBoldItalic, .text_color = &color::kGreen},
    // ComboBox1: "Schlüsselart": the key mode to attack, or recognise it.
    {MEMBER(ComboBox1), .kind = Kind::kComboBox, .parent = "TabSheet4",
     .left = 108, .top = 8, .width = 180, .height = 26, .tab = 1,
     .accessible = "Schlüsselart"},
    // Shape1: lamp "potentiell unsicher" of that key mode.
    {MEMBER(Shape1), .kind = Kind::kShape, .parent = "TabSheet4",
     .left = 300, .top = 13, .width = 15, .height = 15,
     .accessible = "potentiell unsicher", .back_color = &color::kGray,
     .shape = vcl::Shape::Type::kCircle},
    // Shape2: lamp "hinreichend sicher".
    {MEMBER(Shape2), .kind = Kind::kShape, .parent = "TabSheet4",
     .left = 318, .top = 13, .width = 15, .height = 15,
     .accessible = "hinreichend sicher", .back_color = &color::kGray,
     .shape = vcl::Shape::Type::kCircle},
    // Shape3: lamp "sehr sicher".
    {MEMBER(Shape3), .kind = Kind::kShape, .parent = "TabSheet4",
     .left = 336, .top = 13, .width = 15, .height = 15,
     .accessible = "sehr sicher", .back_color = &color::kGray,
     .shape = vcl::Shape::Type::kCircle},
    // Label19: the key mode, its lamp and what the attack achieved.
    {MEMBER(Label19), .kind = Kind::kLabel, .parent = "TabSheet4",
     .left = 360, .top = 12, .width = 8, .height = 18, .caption = "–",
     .accessible = "Ergebnis der Schlüsselart", .font = "MS Sans Serif",
     .font_px = 11, .style = kBold, .text_color = &color::kNavy},

    {.name = "StaticText14", .kind = Kind::kStaticText, .parent = "TabSheet4",
     .left = 8, .top = 50, .width = 110, .height = 20, .tab = 2,
     .caption = "Schlüssellänge", .font = kTimes, .font_px = 16,
     .style = kBoldItalic, .text_color = &color::kGreen},
    // Edit1: the key length found (or chosen).
    {MEMBER(Edit1), .kind = Kind::kEdit, .parent = "TabSheet4",
     .left = 128, .top = 44, .width = 41, .height = 30, .tab = 3,
     .caption = "–", .accessible = "Schlüssellänge", .font = kCourier,
     .font_px = 19, .style = kBold},
    // UpDown1: chooses a key length and searches again.
    {MEMBER(UpDown1), .kind = Kind::kUpDown, .parent = "TabSheet4",
     .left = 169, .top = 43, .width = 17, .height = 33, .tab = 4,
     .accessible = "Schlüssellänge wählen", .min = 1, .max = 40,
     .position = 1},
    // RadioGroup2: the variant to search, or all three.
    {MEMBER(RadioGroup2), .kind = Kind::kRadioGroup, .parent = "TabSheet4",
     .left = 8, .top = 80, .width = 280, .height = 105, .tab = 5,
     .caption = "Verfahren",
     .items = "automatisch erkennen|Vigenère (Standard)|Vigenère (Revers)|"
              "Beaufort",
     .item_index = 0, .back_color = &color::kSkyBlue},
    // StaticText15: names what Edit2 holds (keyword, primer, key text).
    {MEMBER(StaticText15), .kind = Kind::kStaticText, .parent = "TabSheet4",
     .left = 8, .top = 190, .width = 200, .height = 20, .tab = 6,
     .caption = "Gefundenes Keyword", .font = kTimes, .font_px = 16,
     .style = kBoldItalic, .text_color = &color::kGreen},
    // Edit2: the key found.
    {MEMBER(Edit2), .kind = Kind::kEdit, .parent = "TabSheet4",
     .left = 8, .top = 212, .width = 280, .height = 34, .tab = 7,
     .caption = "", .accessible = "Gefundener Schlüssel", .font = kCourier,
     .font_px = 21, .style = kBold, .text_color = &color::kWhite,
     .back_color = &color::kBlack},
    {.name = "StaticText16", .kind = Kind::kStaticText, .parent = "TabSheet4",
     .left = 8, .top = 254, .width = 60, .height = 17, .tab = 8,
     .caption = "Verfahren:"},
    // Label15: the variant of the key (and the extended key's settings).
    {MEMBER(Label15), .kind = Kind::kLabel, .parent = "TabSheet4",
     .left = 80, .top = 252, .width = 8, .height = 18, .caption = "–",
     .accessible = "Verfahren des Schlüssels", .font = kCourier,
     .font_px = 13, .style = kBold, .text_color = &color::kNavy},
    {.name = "StaticText17", .kind = Kind::kStaticText, .parent = "TabSheet4",
     .left = 8, .top = 274, .width = 60, .height = 17, .tab = 9,
     .caption = "Sicherheit:"},
    // Label16: how sure the result is.
    {MEMBER(Label16), .kind = Kind::kLabel, .parent = "TabSheet4",
     .left = 80, .top = 272, .width = 8, .height = 18, .caption = "–",
     .accessible = "Sicherheit des Ergebnisses", .font = kCourier,
     .font_px = 13, .style = kBold, .text_color = &color::kRed},
    // BitBtn6: "Schlüssel übernehmen": hands the key to the main window.
    {MEMBER(BitBtn6), .kind = Kind::kBitBtn, .parent = "TabSheet4",
     .left = 8, .top = 298, .width = 280, .height = 25, .tab = 10,
     .caption = "&Schlüssel übernehmen", .enabled = false,
     .button_kind = BitBtn::Kind::kYes},
    // Label17: what the hand-over does, or why there is none.
    {MEMBER(Label17), .kind = Kind::kLabel, .parent = "TabSheet4",
     .left = 8, .top = 328, .width = 280, .height = 104, .caption = "",
     .accessible = "Hinweis zur Übernahme", .font = "MS Sans Serif",
     .font_px = 11, .style = kBold, .text_color = &color::kMaroon},
    // GroupBox6: one column of the periodic key against the language.
    {MEMBER(GroupBox6), .kind = Kind::kGroupBox, .parent = "TabSheet4",
     .left = 300, .top = 40, .width = 741, .height = 264, .tab = 11,
     .caption = "Buchstabenhäufigkeit einer Spalte, entschlüsselt, gegen "
                "die Sprache (rote Marken)"},
    {.name = "StaticText18", .kind = Kind::kStaticText, .parent = "GroupBox6",
     .left = 12, .top = 26, .width = 40, .height = 17, .tab = 0,
     .caption = "Spalte"},
    // Edit3: the column shown.
    {MEMBER(Edit3), .kind = Kind::kEdit, .parent = "GroupBox6",
     .left = 56, .top = 20, .width = 41, .height = 30, .tab = 1,
     .caption = "–", .accessible = "Spalte", .font = kCourier,
     .font_px = 19, .style = kBold},
    // UpDown2: steps through the columns.
    {MEMBER(UpDown2), .kind = Kind::kUpDown, .parent = "GroupBox6",
     .left = 97, .top = 19, .width = 17, .height = 33, .tab = 2,
     .accessible = "Spalte wählen", .min = 1, .max = 1, .position = 1},
    {.name = "StaticText19", .kind = Kind::kStaticText, .parent = "GroupBox6",
     .left = 128, .top = 26, .width = 120, .height = 17, .tab = 3,
     .caption = "Schlüsselbuchstabe"},
    // Edit4: the column's key letter.
    {MEMBER(Edit4), .kind = Kind::kEdit, .parent = "GroupBox6",
     .left = 236, .top = 20, .width = 33, .height = 30, .tab = 4,
     .caption = "–", .accessible = "Schlüsselbuchstabe der Spalte",
     .font = kCourier, .font_px = 19, .style = kBold},
    // UpDown3: picks another key letter for the column.
    {MEMBER(UpDown3), .kind = Kind::kUpDown, .parent = "GroupBox6",
     .left = 269, .top = 19, .width = 17, .height = 33, .tab = 5,
     .accessible = "Schlüsselbuchstabe wählen", .min = 65, .max = 90,
     .position = 65},
    // Label18: the column's best and second-best letter.
    {MEMBER(Label18), .kind = Kind::kLabel, .parent = "GroupBox6",
     .left = 300, .top = 26, .width = 8, .height = 15, .caption = "",
     .accessible = "Bewertung der Verschiebungen"},
    // Heads the text in rows of the key length (KeyRows, made by
    // FormCreate beneath it, beside the bars).
    {.name = "StaticText24", .kind = Kind::kStaticText, .parent = "GroupBox6",
     .left = 436, .top = 42, .width = 293, .height = 17, .tab = 6,
     .caption = "Geheimtext in Zeilen der Schlüssellänge"},
    // In place of the column for the key modes whose key is text: the other
    // stream, and the probable word with its hits.
    // GroupBox7: the other stream and the probable word (key modes of text).
    {MEMBER(GroupBox7), .kind = Kind::kGroupBox, .parent = "TabSheet4",
     .left = 300, .top = 40, .width = 741, .height = 264, .tab = 12,
     .caption = "Schlüsseltext und wahrscheinliches Wort"},
    // Memo3: the other stream (the key text found).
    {MEMBER(Memo3), .kind = Kind::kMemo, .parent = "GroupBox7",
     .left = 12, .top = 22, .width = 717, .height = 80, .tab = 0,
     .accessible = "Gefundener Schlüsseltext", .font = kCourier,
     .font_px = 16, .style = kBold, .text_color = &color::kWhite,
     .back_color = &color::kBlack},
    {.name = "StaticText21", .kind = Kind::kStaticText, .parent = "GroupBox7",
     .left = 12, .top = 116, .width = 150, .height = 20, .tab = 1,
     .caption = "Wahrscheinliches Wort", .font = kTimes, .font_px = 16,
     .style = kBoldItalic, .text_color = &color::kGreen},
    // Edit5: "Wahrscheinliches Wort".
    {MEMBER(Edit5), .kind = Kind::kEdit, .parent = "GroupBox7",
     .left = 170, .top = 110, .width = 200, .height = 30, .tab = 2,
     .caption = "", .accessible = "Wahrscheinliches Wort", .font = kCourier,
     .font_px = 19, .style = kBold},
    // BitBtn7: searches the word at every position.
    {MEMBER(BitBtn7), .kind = Kind::kBitBtn, .parent = "GroupBox7",
     .left = 380, .top = 112, .width = 160, .height = 25, .tab = 3,
     .caption = "Wort s&uchen", .button_kind = BitBtn::Kind::kAll},
    // BitBtn8: fixes the chosen hit for the next search.
    {MEMBER(BitBtn8), .kind = Kind::kBitBtn, .parent = "GroupBox7",
     .left = 550, .top = 112, .width = 179, .height = 25, .tab = 4,
     .caption = "Treffer &festlegen", .enabled = false,
     .button_kind = BitBtn::Kind::kOK},
    // ListBox2: the word's hits, likeliest first.
    {MEMBER(ListBox2), .kind = Kind::kListBox, .parent = "GroupBox7",
     .left = 12, .top = 146, .width = 717, .height = 106, .tab = 5,
     .accessible = "Treffer des Wortes", .font = kCourier, .font_px = 13,
     .style = kBold, .text_color = &color::kNavy},
    // StaticText20: names what Memo2 holds.
    {MEMBER(StaticText20), .kind = Kind::kStaticText, .parent = "TabSheet4",
     .left = 300, .top = 310, .width = 400, .height = 20, .tab = 13,
     .caption = "Entschlüsselter Text (Anfang)", .font = kTimes,
     .font_px = 16, .style = kBoldItalic, .text_color = &color::kGreen},
    // CheckBox1: Memo2 in the cipher text's layout (blanks, lines, marks
    // and case of the text analysed), or the letters alone.
    {MEMBER(CheckBox1), .kind = Kind::kCheckBox, .parent = "TabSheet4",
     .left = 741, .top = 310, .width = 300, .height = 20, .tab = 15,
     .caption = "Form des Geheimtexts beibehalten", .font = kTimes,
     .font_px = 14},
    // Memo2: the plain text found (its beginning).
    {MEMBER(Memo2), .kind = Kind::kMemo, .parent = "TabSheet4",
     .left = 300, .top = 332, .width = 741, .height = 98, .tab = 14,
     .accessible = "Entschlüsselter Text", .font = kCourier, .font_px = 16,
     .style = kBold, .text_color = &color::kWhite,
     .back_color = &color::kBlack},

    // ---- Bottom bar, along the window's lower edge
    {.name = "Panel9", .kind = Kind::kPanel, .parent = nullptr,
     .left = 0, .top = 692, .width = 1106, .height = 51, .tab = 2,
     .back_color = &color::kBtnFace},
    // BitBtn4: closes the window (and stops the work).
    {MEMBER(BitBtn4), .kind = Kind::kBitBtn, .parent = "Panel9",
     .left = 24, .top = 6, .width = 169, .height = 25, .tab = 0,
     .button_kind = BitBtn::Kind::kClose},
    // BitBtn5: stops the work that runs.
    {MEMBER(BitBtn5), .kind = Kind::kBitBtn, .parent = "Panel9",
     .left = 208, .top = 6, .width = 169, .height = 25, .tab = 1,
     .caption = "Ab&brechen", .enabled = false,
     .button_kind = BitBtn::Kind::kNo},
    // ProgressBar1: progress of work longer than a blink.
    {MEMBER(ProgressBar1), .kind = Kind::kProgressBar, .parent = "Panel9",
     .left = 392, .top = 10, .width = 300, .height = 17,
     .accessible = "Fortschritt der Analyse"},
    // Label3: the state of the work.
    {MEMBER(Label3), .kind = Kind::kLabel, .parent = "Panel9",
     .left = 708, .top = 10, .width = 8, .height = 17, .caption = "",
     .accessible = "Stand der Analyse", .font = "MS Sans Serif",
     .font_px = 11, .style = kBold, .text_color = &color::kNavy},
};
// clang-format on

#undef MEMBER

}  // namespace

std::span<const vcl::ControlSpec> AnalysisWindowControls() {
  return kAnalysisWindowControls;
}
