// The analysis window: the Kasiski, Friedman and Kappa tests of a text and
// the search for the keyword of a Vigenère or Beaufort cipher, one page
// each. It analyses the text in its own field, which the user can paste
// into or fill from the main window (the chosen reference text or the input
// field), and hands a found keyword to the main window through its host.
#ifndef UI_ANALYSIS_WINDOW_ANALYSIS_WINDOW_H_
#define UI_ANALYSIS_WINDOW_ANALYSIS_WINDOW_H_

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/analysis/crib_search.h"
#include "core/analysis/extended_autokey_attack.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/running_key_attack.h"
#include "core/key_modes.h"
#include "ui/analysis_window/analysis_runner.h"
#include "ui/analysis_window/bar_chart.h"
#include "ui/analysis_window/key_rows_view.h"
#include "ui/common/analysis_request.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/containers.h"
#include "ui/widgets/form.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/range_controls.h"
#include "ui/widgets/text_controls.h"

class AnalysisWindow : public vcl::Form {
  Q_OBJECT

 public:
  // What the window needs of the main window; the start-up connects it.
  struct Host {
    // The raw text of a source (Windows-1252) and its German name.
    std::function<std::pair<std::string, QString>(AnalysisSource)> text;
    // Takes the keyword over; returns what to tell the user.
    std::function<QString(const KeywordHandOver&)> hand_over;
  };

  // The letters of the decrypted text the preview shows at most.
  static constexpr size_t kPreviewLetters = 3000;

  AnalysisWindow();
  ~AnalysisWindow() override;

  void SetHost(Host host) { host_ = std::move(host); }

  // Fetches the text of `source`, shows the window on `page` and analyses.
  void Open(AnalysisPage page, AnalysisSource source);
  // Shows the key search on the exercise's cipher text with its key length
  // and variant, the key letters all "A" for the learner to find; the
  // best letter of a column is not told.
  void OpenKeySearchExercise(const KeySearchRequest& request);
  bool exercise() const { return exercise_; }

  // The work still runs (on a worker thread).
  bool busy() const { return runner_.busy(); }
  const std::string& letters() const { return letters_; }

  // --- Controls (created from the layout table) -------------------------
  // Each keeps the name of the old program as member and objectName (tests,
  // accessibility and users' scripts find it by that name); the layout
  // table says what each one is for.
  vcl::Memo* Memo1 = nullptr;
  vcl::BitBtn* BitBtn1 = nullptr;          // "&Analysieren"
  vcl::BitBtn* BitBtn2 = nullptr;          // "Be&zugstext holen"
  vcl::BitBtn* BitBtn3 = nullptr;          // "&Eingabefeld holen"
  vcl::RadioGroup* RadioGroup1 = nullptr;  // language
  vcl::Label* Label1 = nullptr;            // source
  vcl::Label* Label2 = nullptr;            // letter count
  vcl::PageControl* PageControl1 = nullptr;
  vcl::ListBox* ListBox1 = nullptr;
  vcl::Label* Label4 = nullptr;
  vcl::GroupBox* GroupBox2 = nullptr;
  vcl::Label* Label5 = nullptr;
  vcl::GroupBox* GroupBox3 = nullptr;
  vcl::Label* Label6 = nullptr;
  vcl::Label* Label7 = nullptr;
  vcl::Label* Label8 = nullptr;
  vcl::Label* Label9 = nullptr;
  vcl::Label* Label10 = nullptr;
  vcl::Label* Label11 = nullptr;
  vcl::GroupBox* GroupBox4 = nullptr;
  vcl::Label* Label12 = nullptr;
  vcl::GroupBox* GroupBox5 = nullptr;
  vcl::Label* Label13 = nullptr;
  vcl::Label* Label14 = nullptr;
  vcl::Edit* Edit1 = nullptr;
  vcl::UpDown* UpDown1 = nullptr;
  vcl::RadioGroup* RadioGroup2 = nullptr;  // variant
  vcl::Edit* Edit2 = nullptr;              // keyword
  vcl::Label* Label15 = nullptr;
  vcl::Label* Label16 = nullptr;
  vcl::BitBtn* BitBtn6 = nullptr;      // "&Schlüssel übernehmen"
  vcl::ComboBox* ComboBox1 = nullptr;  // "Schlüsselart"
  vcl::Shape* Shape1 = nullptr;        // lamps of the key mode
  vcl::Shape* Shape2 = nullptr;
  vcl::Shape* Shape3 = nullptr;
  vcl::Label* Label19 = nullptr;            // what the attack achieved
  vcl::StaticText* StaticText15 = nullptr;  // what Edit2 holds
  vcl::StaticText* StaticText20 = nullptr;  // what Memo2 holds
  vcl::GroupBox* GroupBox7 = nullptr;       // key text and probable word
  vcl::Memo* Memo3 = nullptr;               // the other stream
  vcl::Edit* Edit5 = nullptr;               // "Wahrscheinliches Wort"
  vcl::BitBtn* BitBtn7 = nullptr;           // "Wort s&uchen"
  vcl::BitBtn* BitBtn8 = nullptr;           // "Treffer &festlegen"
  vcl::ListBox* ListBox2 = nullptr;         // the word's hits
  vcl::Label* Label17 = nullptr;
  vcl::GroupBox* GroupBox6 = nullptr;
  vcl::Edit* Edit3 = nullptr;
  vcl::UpDown* UpDown2 = nullptr;
  vcl::Edit* Edit4 = nullptr;
  vcl::UpDown* UpDown3 = nullptr;
  vcl::Label* Label18 = nullptr;
  vcl::Memo* Memo2 = nullptr;
  vcl::CheckBox* CheckBox1 = nullptr;  // "Form des Geheimtexts beibehalten"
  vcl::BitBtn* BitBtn4 = nullptr;      // "S&chließen"
  vcl::BitBtn* BitBtn5 = nullptr;      // "Ab&brechen"
  vcl::ProgressBar* ProgressBar1 = nullptr;
  vcl::Label* Label3 = nullptr;  // state of the work

  // Bar charts (created by FormCreate).
  std::unique_ptr<BarChart> DivisorChart;      // Kasiski, lengths 2..40
  std::unique_ptr<BarChart> IndexChart;        // Friedman: text and languages
  std::unique_ptr<BarChart> ColumnIndexChart;  // Friedman, lengths 1..40
  std::unique_ptr<BarChart> KappaChart;        // shifts 1..60
  std::unique_ptr<BarChart> LetterChart;       // key search, A..Z
  // The text in rows of the key length (key search), owned by GroupBox6.
  KeyRowsView* KeyRows = nullptr;

  // --- Handlers (the control each one serves in brackets) ----------------
  // Finishes the controls the table made and creates the bar charts.
  void FormCreate();
  // BitBtn1 "&Analysieren": cleans the text of Memo1 and analyses it.
  void AnalyseOwnTextClicked();
  // BitBtn2 "Be&zugstext holen": the main window's reference text.
  void FetchReferenceTextClicked();
  // BitBtn3 "&Eingabefeld holen": the main window's input field.
  void FetchInputFieldClicked();
  // BitBtn5 "Ab&brechen": stops the work that runs.
  void CancelClicked();
  // BitBtn6 "&Schlüssel übernehmen": hands the key shown to the main window.
  void HandKeyOverClicked();
  // BitBtn7 "Wort s&uchen": the hits of the probable word (Edit5).
  void SearchProbableWordClicked();
  // BitBtn8 "Treffer &festlegen": fixes the chosen hit and searches again.
  void FixHitClicked();
  // ComboBox1 "Schlüsselart": attacks the key mode chosen.
  void KeyModeChosen();
  // RadioGroup1 "Sprache des Klartextes": analyses again.
  void LanguageChosen();
  // RadioGroup2 "Verfahren": searches the key again for that variant.
  void VariantChosen();
  // UpDown1: searches the key again for the key length chosen.
  void KeyLengthStepped(bool up);
  // UpDown2: shows another column of the periodic key.
  void ColumnStepped(bool up);
  // UpDown3: another key letter for the column shown.
  void KeyLetterStepped(bool up);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Where the analysed text came from.
  enum class Origin { kNone, kOwnField, kInputField, kReferenceText };

  // Connects every control to its handler.
  void WireHandlers();
  void Fetch(AnalysisSource source);
  // Shows `letters` in the field and analyses them.
  // `original`: the text as it came (Windows-1252), whose layout the plain
  // text can be shown in. `key_length`: the key length to search for (0:
  // estimate it).
  void Load(std::string letters, std::string original,
            const QString& source_name, Origin origin, int key_length = 0);
  // Memo2: the beginning of a plain text found, as its letters or in the
  // cipher text's layout as CheckBox1 asks.
  void ShowPlain(std::string letters);
  void LayoutToggled();
  void Analyse(bool with_tests);
  void Cancel(const QString& state);
  void ShowProgress();
  void ShowOutcome(const AnalysisOutcome& outcome);
  void ShowEmpty(const QString& message);
  void ShowKasiski(const core::analysis::KasiskiResult& result);
  void ShowFriedman(const core::analysis::FriedmanResult& result);
  void ShowKappa(const core::analysis::KappaResult& result);
  void ShowBreak(const core::analysis::BreakResult& result);
  // Starts or ends the key search exercise.
  void SetExercise(bool on);
  // One display per key mode of "Schlüsselart" (see kModePages).
  void ShowRepeaterOutcome(const AnalysisOutcome& outcome);
  void ShowRunningKeyOutcome(const AnalysisOutcome& outcome);
  void ShowStreamOutcome(const AnalysisOutcome& outcome);
  void ShowAutoKeyOutcome(const AnalysisOutcome& outcome);
  void ShowExtendedOutcome(const AnalysisOutcome& outcome);
  void ShowNoAttack(const AnalysisOutcome& outcome);
  void ShowModeLine(const AnalysisOutcome& outcome, const QString& achieved);
  // The column (periodic key) or the other stream and the probable word.
  void ShowTextKeyPanel(bool text_key);
  std::optional<core::KeyMode> chosen_mode() const;
  void ShowColumn();
  void ShowKey();
  core::analysis::Language language() const;
  std::optional<core::analysis::Variant> chosen_variant() const;

  Host host_;
  AnalysisRunner runner_;
  QTimer progress_timer_;
  QElapsedTimer started_;

  std::string letters_;
  std::string original_;
  std::string plain_shown_;  // the letters Memo2 shows
  Origin origin_ = Origin::kNone;
  // The key length the user chose; 0 while the estimate stands.
  int chosen_length_ = 0;
  // The text is a practice exercise: the key is the learner's to find.
  bool exercise_ = false;
  // The key search as found, and the key as the user corrected it.
  core::analysis::BreakResult broken_;
  std::string key_;
  // The key mode whose result is shown, the attacks' results, the letters
  // fixed by crib hits and the hits of the last word.
  core::KeyMode shown_mode_ = core::kKeyRepeater;
  core::analysis::RunningKeyResult running_;
  core::analysis::AutoKeyResult autokey_;
  core::analysis::ExtendedAutoKeyResult extended_;
  core::analysis::FixedLetters fixed_plain_;
  std::string crib_;
  std::vector<core::analysis::CribHit> hits_;
};

#endif  // UI_ANALYSIS_WINDOW_ANALYSIS_WINDOW_H_
