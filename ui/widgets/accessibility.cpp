#include "ui/widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QToolButton>
#include <algorithm>

#include "ui/widgets/containers.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/look.h"
#include "ui/widgets/range_controls.h"
#include "ui/widgets/text_controls.h"

namespace vcl {
namespace {

// Set on the shapes that are lamps, so that they are spoken as lit or off
// rather than as a picture.
constexpr char kLampProperty[] = "vclLamp";

QString ShownText(const QWidget* widget) {
  if (auto* panel = qobject_cast<const Panel*>(widget)) {
    return panel->caption();
  }
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  return QString();
}

// A label, panel or status bar panel. Without a name of its own its caption
// is its name, as Qt has it; with one, the caption becomes its value. AT-SPI
// has no value for static text, and readers speak the description there, so
// the caption is also the description unless one was set.
class ValueDisplay : public QAccessibleWidget {
 public:
  explicit ValueDisplay(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    const QString name = widget()->accessibleName();
    switch (t) {
      case QAccessible::Name:
        return name.isEmpty() ? ShownText(widget()) : name;
      case QAccessible::Value:
        return ShownText(widget());
      case QAccessible::Description: {
        const QString own = widget()->accessibleDescription();
        return own.isEmpty() && !name.isEmpty() ? ShownText(widget()) : own;
      }
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

// The lamps are grey while off in a chosen key mode and black while off once
// the key text is built; both are "aus".
QString LampState(const QColor& brush) {
  if (brush == color::kGray || brush == color::kBlack) {
    return QStringLiteral("aus");
  }
  struct Named {
    const QColor* color;
    QString name;
  };
  const Named named[] = {
      {&color::kRed, QStringLiteral("rot")},
      {&color::kYellow, QStringLiteral("gelb")},
      {&color::kGreen, QStringLiteral("grün")},
      {&color::kLime, QStringLiteral("hellgrün")},
  };
  for (const Named& n : named) {
    if (brush == *n.color) return QStringLiteral("leuchtet ") + n.name;
  }
  return QStringLiteral("leuchtet ") + brush.name();
}

class Lamp : public QAccessibleWidget {
 public:
  explicit Lamp(Shape* shape)
      : QAccessibleWidget(shape, QAccessible::Indicator) {}

  QString text(QAccessible::Text t) const override {
    const QString state =
        LampState(static_cast<const Shape*>(widget())->brushColor());
    if (t == QAccessible::Value) return state;
    if (t == QAccessible::Description &&
        widget()->accessibleDescription().isEmpty()) {
      return state;
    }
    return QAccessibleWidget::text(t);
  }
};

// The up-down is a spin box without an edit of its own. A value set by an
// assistive tool goes there step by step, as clicks, so that the window
// reacts as it does to the arrows.
class Spinner : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit Spinner(UpDown* up_down)
      : QAccessibleWidget(up_down, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(up_down()->position());
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return up_down()->position(); }
  void setCurrentValue(const QVariant& value) override {
    UpDown* u = up_down();
    const int target = std::clamp(value.toInt(), u->min(), u->max());
    for (int steps = u->max() - u->min(); steps > 0 && u->position() != target;
         --steps) {
      u->Step(target > u->position());
    }
  }
  QVariant maximumValue() const override { return up_down()->max(); }
  QVariant minimumValue() const override { return up_down()->min(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    return {increaseAction(), decreaseAction()};
  }
  void doAction(const QString& action) override {
    if (action == increaseAction()) up_down()->Step(true);
    if (action == decreaseAction()) up_down()->Step(false);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  UpDown* up_down() const { return static_cast<UpDown*>(widget()); }
};

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (class_name == QLatin1String("vcl::Label") ||
      class_name == QLatin1String("vcl::Panel")) {
    return new ValueDisplay(widget);
  }
  if (class_name == QLatin1String("QLabel") &&
      qobject_cast<StatusBar*>(widget->parentWidget()) != nullptr) {
    return new ValueDisplay(widget);
  }
  if (class_name == QLatin1String("vcl::Shape") &&
      widget->property(kLampProperty).toBool()) {
    return new Lamp(static_cast<Shape*>(widget));
  }
  if (class_name == QLatin1String("vcl::UpDown")) {
    return new Spinner(static_cast<UpDown*>(widget));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void SetAccessibleName(QWidget* widget, const QString& name) {
  // Before the name: naming may already make Qt build and keep the
  // interface, which has to be the lamp's.
  if (auto* shape = qobject_cast<Shape*>(widget)) {
    shape->setProperty(kLampProperty, true);
  }
  widget->setAccessibleName(name);
  // On Linux Qt speaks a combo box by its text and looks for its label
  // elsewhere; the edit inside carries the name there.
  if (auto* combo = qobject_cast<ComboBox*>(widget)) {
    if (QLineEdit* edit = combo->lineEdit()) edit->setAccessibleName(name);
  }
  if (auto* up_down = qobject_cast<UpDown*>(widget)) {
    up_down->upButton()->setAccessibleName(QStringLiteral("Erhöhen"));
    up_down->downButton()->setAccessibleName(QStringLiteral("Verringern"));
    // Announce every step, once per spinner however often it is named.
    if (!up_down->property("vclAnnouncesSteps").toBool()) {
      up_down->setProperty("vclAnnouncesSteps", true);
      QObject::connect(up_down, &UpDown::clicked, up_down, [up_down](bool) {
        QAccessibleValueChangeEvent event(up_down, up_down->position());
        QAccessible::updateAccessibility(&event);
      });
    }
  }
}

void NameStatusBarValues(StatusBar* bar) {
  const QList<QLabel*> panels =
      bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  for (qsizetype i = 1; i < panels.size(); i += 2) {
    QString name = panels[i - 1]->text().trimmed();
    if (name.endsWith(u':')) name.chop(1);
    panels[i]->setAccessibleName(name);
  }
}

}  // namespace vcl
