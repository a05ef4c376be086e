// The window "Vigenère-Quadrat": the square of the procedure and matrix
// entry chosen in the main window, the position the strip looks at as a
// lookup in it with a line in words, and the run letter by letter ("Schritt
// für Schritt"). It knows the main window only through its host.
#ifndef UI_SQUARE_WINDOW_SQUARE_WINDOW_H_
#define UI_SQUARE_WINDOW_SQUARE_WINDOW_H_

#include <QSize>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "core/tabula.h"
#include "core/working_texts.h"
#include "ui/common/square_state.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/containers.h"
#include "ui/widgets/form.h"
#include "ui/widgets/range_controls.h"
#include "ui/widgets/tabula_view.h"
#include "ui/widgets/text_controls.h"

class SquareWindow : public vcl::Form {
  Q_OBJECT

 public:
  // The client size the layout table is drawn for.
  static constexpr QSize kDesignedSize{800, 600};
  // Small enough for half a small screen, large enough for cells of 12
  // pixels.
  static constexpr QSize kMinimumSize{600, 440};

  // What the window asks of the main window (app/ connects them).
  struct Host {
    // The settings, the run's state and the strip's position.
    std::function<SquareState()> state;
    // A step: the strip looks at this position.
    std::function<void(int64_t)> show_position;
    // The window opened (true) or closed: the strip's marks follow it.
    std::function<void(bool)> following;
  };

  // Reads the shared working texts; starts hidden.
  explicit SquareWindow(const core::WorkingTexts& texts);

  void SetHost(Host host) { host_ = std::move(host); }

  // --- Controls (created from the layout table) -------------------------
  vcl::Panel* Panel1 = nullptr;
  vcl::Label* Label1 = nullptr;
  vcl::Label* Label2 = nullptr;
  vcl::Label* Label3 = nullptr;
  vcl::Label* Label4 = nullptr;
  vcl::StaticText* StaticText1 = nullptr;
  vcl::StaticText* StaticText2 = nullptr;
  vcl::GroupBox* GroupBox1 = nullptr;
  vcl::Button* Button1 = nullptr;
  vcl::Button* Button2 = nullptr;
  vcl::Button* Button3 = nullptr;
  vcl::Button* Button4 = nullptr;
  vcl::Edit* Edit1 = nullptr;
  vcl::UpDown* UpDown1 = nullptr;
  vcl::BitBtn* BitBtn1 = nullptr;
  // The square (objectName "Tabula").
  vcl::TabulaView* Tabula = nullptr;

  // --- Handlers, named for what they do (their control in the comment) ----
  void StepBackClicked();     // Button1
  void StepForwardClicked();  // Button2
  void PlayClicked();         // Button3
  void PauseClicked();        // Button4
  void SpeedStepped();        // UpDown1
  void PlayTick();            // the play timer

  // Shows the window beside the main window, which stays usable.
  void Open();
  // Reads the host's state afresh and shows it: run by the main window
  // whenever the strip, a setting or a step of the run changes, and when
  // the window opens (a hidden window does nothing).
  void Refresh();

  bool playing() const { return play_timer_.isActive(); }
  // Milliseconds between two positions at the speed set.
  int PlayInterval() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void LayOut();
  // Where a step may go: 1..length of the input text, and whether the run
  // is set up for stepping; the reason in German when it is not.
  QString MissingForSteps(const SquareState& state) const;
  void StopPlaying();

  const core::WorkingTexts& texts_;
  Host host_;
  QTimer play_timer_;
  SquareState state_;
};

#endif  // UI_SQUARE_WINDOW_SQUARE_WINDOW_H_
