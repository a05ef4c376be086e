// The main window: input side, run control, output side, analysis strip,
// tests panel and status bar. Its controls carry their historic names
// (Memo1, BitBtn6 ...) as member names and objectNames, so that handlers
// read like the run they drive.
#ifndef UI_MAIN_WINDOW_MAIN_WINDOW_H_
#define UI_MAIN_WINDOW_MAIN_WINDOW_H_

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/random_source.h"
#include "core/workbench_session.h"
#include "core/working_texts.h"
#include "ui/common/analysis_request.h"
#include "ui/common/square_state.h"
#include "ui/main_window/strip.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/containers.h"
#include "ui/widgets/form.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/range_controls.h"
#include "ui/widgets/text_controls.h"

class MainWindow : public vcl::Form {
  Q_OBJECT

 public:
  // The working texts are shared with the statistics window; `random` feeds
  // the stream key (the system generator unless a test passes its own).
  explicit MainWindow(core::WorkingTexts& texts,
                      std::unique_ptr<core::RandomSource> random = nullptr);

  core::WorkingTexts& texts() { return texts_; }
  AnalysisStrip& strip() { return strip_; }

  // --- Controls (created from the layout table) -------------------------
  QWidget* Panel1 = nullptr;
  vcl::GroupBox* GroupBox1 = nullptr;
  vcl::GroupBox* GroupBox2 = nullptr;
  vcl::GroupBox* GroupBox3 = nullptr;
  vcl::GroupBox* GroupBox4 = nullptr;
  vcl::GroupBox* GroupBox5 = nullptr;
  vcl::GroupBox* GroupBox6 = nullptr;
  vcl::GroupBox* GroupBox7 = nullptr;
  vcl::GroupBox* GroupBox8 = nullptr;
  vcl::Memo* Memo1 = nullptr;
  vcl::Memo* Memo2 = nullptr;
  vcl::Memo* Memo3 = nullptr;
  vcl::Memo* Memo4 = nullptr;
  vcl::ComboBox* ComboBox1 = nullptr;
  vcl::Edit* Edit1 = nullptr;
  vcl::Edit* Edit2 = nullptr;
  vcl::Edit* Edit3 = nullptr;
  vcl::Edit* Edit4 = nullptr;
  vcl::UpDown* UpDown1 = nullptr;
  vcl::UpDown* UpDown2 = nullptr;
  vcl::UpDown* UpDown3 = nullptr;
  vcl::BitBtn* BitBtn1 = nullptr;
  vcl::BitBtn* BitBtn2 = nullptr;
  vcl::BitBtn* BitBtn3 = nullptr;
  vcl::BitBtn* BitBtn4 = nullptr;
  vcl::BitBtn* BitBtn5 = nullptr;
  vcl::BitBtn* BitBtn6 = nullptr;
  vcl::BitBtn* BitBtn7 = nullptr;
  vcl::BitBtn* BitBtn8 = nullptr;
  vcl::BitBtn* BitBtn9 = nullptr;
  vcl::BitBtn* BitBtn10 = nullptr;
  vcl::BitBtn* BitBtn11 = nullptr;
  vcl::BitBtn* BitBtn12 = nullptr;
  vcl::BitBtn* BitBtn13 = nullptr;
  vcl::BitBtn* BitBtn14 = nullptr;
  vcl::BitBtn* BitBtn15 = nullptr;
  vcl::Button* Button1 = nullptr;
  vcl::Button* Button2 = nullptr;
  vcl::Button* Button3 = nullptr;  // "Ü&ben …"
  vcl::RadioGroup* RadioGroup1 = nullptr;
  vcl::RadioGroup* RadioGroup2 = nullptr;
  vcl::RadioGroup* RadioGroup3 = nullptr;
  vcl::RadioGroup* RadioGroup4 = nullptr;
  vcl::RadioGroup* RadioGroup5 = nullptr;
  vcl::RadioGroup* RadioGroup6 = nullptr;
  vcl::RadioGroup* RadioGroup7 = nullptr;
  vcl::Label* Label1 = nullptr;
  vcl::Label* Label3 = nullptr;
  vcl::Label* Label4 = nullptr;
  vcl::Label* Label5 = nullptr;
  vcl::Label* Label6 = nullptr;
  vcl::Label* Label8 = nullptr;
  vcl::Label* Label9 = nullptr;
  vcl::Label* Label10 = nullptr;
  vcl::Label* Label11 = nullptr;
  vcl::Label* Label12 = nullptr;
  vcl::Label* Label13 = nullptr;
  vcl::Label* Label14 = nullptr;
  vcl::Label* Label15 = nullptr;
  vcl::StaticText* StaticText14 = nullptr;
  vcl::Shape* Shape6 = nullptr;
  vcl::Shape* Shape7 = nullptr;
  vcl::Shape* Shape8 = nullptr;
  vcl::ScrollBar* ScrollBar1 = nullptr;
  vcl::StatusBar* StatusBar1 = nullptr;

  // --- Handlers, named for what they do (their control in the comment) ----
  // Strip
  void BuildStrip();     // the strip's 80 panels, at creation
  void StripScrolled();  // ScrollBar1
  // Text preparation: cleaning and five-letter blocks
  void CleanInputClicked();       // BitBtn1
  void CleanRunningKeyClicked();  // BitBtn5
  void ClearInputClicked();       // BitBtn11
  void ClearRunningKeyClicked();  // BitBtn13
  void InputBlocksClicked();      // BitBtn2
  void KeyBlocksClicked();        // BitBtn12
  void OutputBlocksClicked();     // BitBtn14
  // Key settings and key text
  void KeyModeChosen();                   // RadioGroup1
  void KeywordChosen();                   // ComboBox1
  void KeywordKeyPressed(char& key);      // ComboBox1
  void KeywordCopyKeyPressed(char& key);  // Edit3
  void InsertPositionStepped(bool up);    // UpDown1
  void BlenderLetterStepped(bool up);     // UpDown2
  void BuildKeyClicked();                 // BitBtn6
  // Cipher run
  void RunCipherClicked();  // Button1
  // Reset and working direction
  void RepeatAllClicked();  // BitBtn3
  void DirectionChosen();   // RadioGroup2
  // Tests panel
  void FrequencyAnalysisClicked();      // BitBtn7
  void KasiskiTestClicked();            // BitBtn8
  void FriedmanTestClicked();           // BitBtn9
  void StatisticalEvaluationClicked();  // BitBtn10
  void KappaTestClicked();              // BitBtn15

  // --- Cryptanalysis -------------------------------------------------------
  // The text of a source for the analysis window (Windows-1252, as it
  // stands) and its German name.
  std::pair<std::string, QString> AnalysisText(AnalysisSource source) const;
  // Takes a keyword found by the analysis window, with the settings that
  // decode with it: "Decode", the procedure and matrix entry of its
  // variant, "Key-Repeater", "mit Keyword-Nutzung", insert position 1.
  // Returns what the user does next, in German.
  QString TakeFoundKeyword(const KeywordHandOver& hand_over);
  QString TakeFoundRunningKey(const KeywordHandOver& hand_over);
  QString HandOverSteps(const KeywordHandOver& hand_over);

  // --- The window "Vigenère-Quadrat" (square_handlers.cpp) -----------------
  // The settings, the run's state and the position the strip looks at.
  SquareState SquareView() const;
  // A step of the square window: the strip puts `position` in its centre
  // where it can, and marks its column where it cannot.
  void ShowSquarePosition(int64_t position);
  // While the square window is open the strip marks the position it looks
  // at and an auto-key's source position.
  void SetSquareFollowing(bool following);

  // --- Practice --------------------------------------------------------------
  // The settings of the controls as the next key step would read them, for
  // the practice window's "Wie im Hauptfenster".
  core::KeySettings CurrentSettings() const { return ReadSettings(); }

 signals:
  // A test button or Ctrl+G asks for the analysis window.
  void analysisRequested(AnalysisPage page, AnalysisSource source);
  // "Frequenzanalyse" or "Statistische Auswertung" asks for the statistics
  // window.
  void statisticsRequested();
  // "&Alles Wiederholen": a new run starts, the statistics window forgets
  // its count.
  void runReset();
  // Button2 or Ctrl+T asks for the window "Vigenère-Quadrat".
  void squareRequested();
  // What the square shows has changed: the strip moved, a setting or a
  // step of the run.
  void squareChanged();
  // Button3, Ctrl+U or "Üben …" in the input field's menu asks for the
  // practice window.
  void practiceRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  // The key memo asks for the key when the key step takes it from there.
  void ShowKeyEntryHint();
  void LoadDefaultContents();
  // Connects every control to its handler.
  void WireHandlers();
  // Open, save and drop of text files in the four memos.
  void WireMemoFiles();
  // German help on the key modes, procedures, matrix entry, lamps, blender
  // and branch caption.
  void SetToolTips();
  void WireAnalysisRequests();
  // Between "Text bereinigen" and "Eingabetext löschen" or "&Alles
  // Wiederholen" the run works on InputText, so the input memo takes no new
  // text (typing, paste, drop, a file): it is read-only and its tooltip
  // says why. The handlers still write it (blocks, cleaning).
  void FixInput(bool fixed);
  static QString FixedInputReason();
  // At once, beside the cursor: for a key, a file or a drop the fixed input
  // refuses.
  void ShowFixedInputReason();
  // Button2, Ctrl+T and the input field's menu open the square window; the
  // strip, the settings and the run's steps tell it what changed.
  void WireSquare();
  // The marks of the square window in the strip.
  void UpdateSquareMarks();
  // Button3, Ctrl+U and the input field's "Üben …"
  // (practice_request.cpp).
  void WirePracticeRequest();
  // The settings of the controls, for the session's next step. The
  // running-key and key memos are read only where the key mode uses them
  // (they may hold megabytes).
  core::KeySettings ReadSettings() const;
  // The five radio groups' settings alone.
  void ReadChoices(core::KeySettings& settings) const;

  // A stream key drawn for an encoding is the only way to decode the
  // cipher text made with it; while it is neither saved nor on the
  // clipboard, the steps that throw it away ask first (stream_key_guard.cpp).
  enum class StreamKeyStep { kClose, kReset, kNewKey };
  // Whether the step may go on: at once when no such key is at stake,
  // otherwise when the user answers "Ja".
  bool MayDropStreamKey(StreamKeyStep step);
  // The key step built a key; `drawn_for_encoding`: a stream key of an
  // encoding.
  void StreamKeyBuilt(bool drawn_for_encoding);
  // The cipher run made a cipher text with the key built last.
  void StreamCipherMade();
  // The key memo was cleared.
  void StreamKeyDropped();
  // Saving the key memo ends the question for that key (a copy counts only
  // while the clipboard holds it, see MayDropStreamKey).
  void WatchStreamKey();

  core::WorkingTexts& texts_;
  core::WorkbenchSession session_;
  std::unique_ptr<core::RandomSource> random_;
  AnalysisStrip strip_;
  // The input memo's tooltip while it takes new text.
  QString free_input_tool_tip_;
  bool stream_key_unkept_ = false;
  bool stream_cipher_made_ = false;
  // A position a step of the square window asked for, 0 while the square
  // follows the strip's centre; and whether the square window is open.
  int64_t square_position_ = 0;
  bool placing_square_position_ = false;
  bool square_following_ = false;
  // The matrix entry of the last cipher run while its output is shown: the
  // choice stays free after the run, but the strip shows what the run
  // computed.
  std::optional<core::MatrixEntry> square_run_entry_;
};

#endif  // UI_MAIN_WINDOW_MAIN_WINDOW_H_
