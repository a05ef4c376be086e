// The practice window "Üben": the learner enciphers or deciphers a short
// text by hand, letter by letter, and the window checks every letter;
// "Tipp" shows a position's lookup in the Vigenère square. A second
// exercise gives a cipher text and its key length: the learner finds the
// keyword in the analysis window's key search and has it checked here.
// The window knows the main window only through its host and asks for the
// analysis window by signal; the start-up connects both.
#ifndef UI_PRACTICE_WINDOW_PRACTICE_WINDOW_H_
#define UI_PRACTICE_WINDOW_PRACTICE_WINDOW_H_

#include <QLineEdit>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/key_settings.h"
#include "core/practice.h"
#include "core/random_source.h"
#include "ui/common/analysis_request.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/containers.h"
#include "ui/widgets/form.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/range_controls.h"
#include "ui/widgets/tabula_view.h"
#include "ui/widgets/text_controls.h"

class PracticeWindow : public vcl::Form {
  Q_OBJECT

 public:
  // What the window needs of the main window; the start-up connects it.
  struct Host {
    // The text of the input field (Windows-1252), as it stands.
    std::function<std::string()> input_text;
    // The key and the settings as the main window's controls have them.
    std::function<core::KeySettings()> settings;
  };

  // Letters per line of the sheet.
  static constexpr int kColumns = 20;

  // `random` draws the tasks (nullptr: the system's generator).
  explicit PracticeWindow(std::unique_ptr<core::RandomSource> random = nullptr);
  ~PracticeWindow() override;

  void SetHost(Host host) { host_ = std::move(host); }
  // Shows the window beside the others.
  void Open();

  const core::PracticeSheet& sheet() const { return sheet_; }
  const core::KeySearchExercise& keySearch() const { return key_search_; }

  // --- Controls (created from the layout table) -------------------------
  vcl::Panel* Panel1 = nullptr;            // the content, scrollable
  vcl::Panel* Panel3 = nullptr;            // the bottom bar
  vcl::GroupBox* GroupBox1 = nullptr;      // "Aufgabe"
  vcl::RadioGroup* RadioGroup1 = nullptr;  // "Text"
  vcl::Edit* Edit1 = nullptr;              // number of letters
  vcl::UpDown* UpDown1 = nullptr;
  vcl::RadioGroup* RadioGroup2 = nullptr;  // "Richtung"
  vcl::BitBtn* BitBtn1 = nullptr;          // "Wie im &Hauptfenster"
  vcl::BitBtn* BitBtn2 = nullptr;          // "&Neue Aufgabe"
  vcl::Label* Label1 = nullptr;            // the task
  vcl::GroupBox* GroupBox2 = nullptr;      // the letters
  vcl::Label* Label2 = nullptr;            // the counts
  vcl::BitBtn* BitBtn3 = nullptr;          // "&Tipp"
  vcl::GroupBox* GroupBox3 = nullptr;      // "Vigenère-Quadrat"
  vcl::Label* Label3 = nullptr;            // the tip in words
  vcl::GroupBox* GroupBox4 = nullptr;      // the key search exercise
  vcl::Memo* Memo1 = nullptr;              // its cipher text
  vcl::BitBtn* BitBtn4 = nullptr;          // "Neue Schlüssel&aufgabe"
  vcl::BitBtn* BitBtn5 = nullptr;          // "In der &Schlüsselsuche"
  vcl::Label* Label4 = nullptr;            // key length and procedure
  vcl::Edit* Edit2 = nullptr;              // the keyword found
  vcl::BitBtn* BitBtn6 = nullptr;          // "&Prüfen"
  vcl::Label* Label5 = nullptr;            // what the check found
  vcl::BitBtn* BitBtn7 = nullptr;          // "S&chließen"

  // Made by FormCreate: per position its number, key letter, given letter
  // and the field the learner writes in ("Field_<i>"), and the square.
  std::vector<vcl::Panel*> NumberPanels;
  std::vector<vcl::Panel*> KeyPanels;
  std::vector<vcl::Panel*> GivenPanels;
  std::vector<QLineEdit*> Fields;
  vcl::TabulaView* Square = nullptr;

  // --- Handlers (the control each one serves in brackets) ----------------
  void FormCreate();
  // BitBtn1: key and settings of the main window, on the text chosen.
  void MainWindowTaskClicked();
  // BitBtn2: key and settings drawn at random, on the text chosen.
  void NewTaskClicked();
  // RadioGroup1, RadioGroup2, UpDown1: the same key on the text, direction
  // or number of letters now chosen.
  void TextChosen();
  void DirectionChosen();
  void LengthStepped(bool up);
  // BitBtn3: the lookup of the field under the cursor.
  void TipClicked();
  // BitBtn4: a cipher text with a keyword drawn at random.
  void NewKeySearchClicked();
  // BitBtn5: the analysis window's key search on that cipher text.
  void OpenKeySearchClicked();
  // BitBtn6 (and Enter in Edit2): checks the keyword typed.
  void CheckKeywordClicked();

 signals:
  // "In der Schlüsselsuche": the analysis window on its key search.
  void keySearchRequested(const KeySearchRequest& request);

 private:
  // A key or the focus arriving at a field of the sheet; true when the
  // sheet took the key.
  bool FieldEvent(QLineEdit* field, QEvent* event);
  void WireHandlers();
  void LoadSamples();
  // The text the task works on: the input field or a sample text.
  std::string ChosenText(size_t letters);
  // Makes the exercise of task_ on text_ and shows it.
  void MakeExercise();
  void ShowSheet();
  void FocusCursor();
  void ShowCounts();
  QString TaskText() const;
  size_t Letters() const;

  Host host_;
  std::unique_ptr<core::RandomSource> random_;
  std::vector<std::string> keywords_;
  std::vector<std::string> pieces_;
  core::PracticeTask task_;
  bool has_task_ = false;
  std::string text_;
  // The input field holds a cipher text when the main window decodes; its
  // key is the one "Wie im Hauptfenster" took.
  core::PracticeText text_is_ = core::PracticeText::kPlain;
  bool task_from_main_ = false;
  core::Direction main_direction_ = core::kEncode;
  core::PracticeSheet sheet_;
  core::KeySearchExercise key_search_;
  QObject* field_keys_ = nullptr;
};

#endif  // UI_PRACTICE_WINDOW_PRACTICE_WINDOW_H_
