/*
 * Turns a table of control descriptions into live widgets on a form. A single pass over the rows
 * creates each widget under its parent, hands it to the form's member and applies the row's
 * properties. What depends on the whole set follows after that pass: the tab chain, built by
 * walking the widget tree, and the stacking of labels and shapes below their siblings. Rows refer
 * to parents by name, so a parent's row has to come before those of its children.
 */
#include "ui/widgets/layout_table.h"

#include <QAbstractItemView>
#include <QHash>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "ui/widgets/accessibility.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/containers.h"
#include "ui/widgets/form.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/range_controls.h"
#include "ui/widgets/text_controls.h"

namespace vcl {
namespace {

QWidget* Create(const ControlSpec& spec, QWidget* parent) {
  switch (spec.kind) {
    case Kind::kPanel:
      return new Panel(parent);
    case Kind::kGroupBox:
      return new GroupBox(parent);
    case Kind::kMemo:
      return new Memo(parent);
    case Kind::kComboBox:
      return new ComboBox(parent);
    case Kind::kEdit:
      return new Edit(parent);
    case Kind::kUpDown:
      return new UpDown(parent);
    case Kind::kBitBtn:
      return new BitBtn(parent, spec.button_kind);
    case Kind::kButton:
      return new Button(parent);
    case Kind::kRadioGroup:
      return new RadioGroup(parent);
    case Kind::kStaticText:
      return new StaticText(parent);
    case Kind::kLabel:
      return new Label(parent);
    case Kind::kShape:
      return new Shape(parent, spec.shape);
    case Kind::kScrollBar:
      return new ScrollBar(parent);
    case Kind::kPageControl:
      return new PageControl(parent);
    case Kind::kTabSheet:
      // The cast gives null when the parent row is not a page control, so a tab sheet belongs
      // directly under one.
      return new TabSheet(qobject_cast<PageControl*>(parent));
    case Kind::kListBox:
      return new ListBox(parent);
    case Kind::kProgressBar:
      return new ProgressBar(parent);
    case Kind::kCheckBox:
      return new CheckBox(parent);
  }
  return nullptr;
}

// Each cast that does not match gives null and is skipped, so a widget takes the caption only
// through the types it has; a BitBtn is reached as a Button. A null caption leaves the widget as
// it was created.
void ApplyCaption(const ControlSpec& spec, QWidget* w) {
  if (spec.caption == nullptr) return;
  const QString caption = QString::fromUtf8(spec.caption);
  if (auto* p = qobject_cast<Panel*>(w)) p->setCaption(caption);
  if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(caption);
  if (auto* m = qobject_cast<Memo*>(w)) m->setUnicodeText(caption);
  if (auto* e = qobject_cast<Edit*>(w)) e->setText(caption);
  if (auto* c = qobject_cast<ComboBox*>(w)) c->setEditText(caption);
  if (auto* b = qobject_cast<Button*>(w)) b->setCaption(caption);
  if (auto* b = qobject_cast<CheckBox*>(w)) b->setCaption(caption);
  if (auto* l = qobject_cast<Label*>(w)) l->setText(caption);
  if (auto* t = qobject_cast<TabSheet*>(w)) t->setCaption(caption);
}

void ApplyItems(const ControlSpec& spec, QWidget* w) {
  if (spec.items == nullptr) return;
  // Empty parts are kept: "A||B" makes three items, the middle one blank, and an empty string
  // makes one blank item.
  const QStringList items = QString::fromUtf8(spec.items).split(u'|');
  if (auto* r = qobject_cast<RadioGroup*>(w)) {
    // The items come before the index, which counts within them.
    r->setItems(items);
    r->setItemIndex(spec.item_index);
  }
  if (auto* c = qobject_cast<ComboBox*>(w)) {
    c->addItems(items);
    c->setItemIndex(spec.item_index);
  }
}

void ApplyLook(const ControlSpec& spec, QWidget* w) {
  if (spec.font != nullptr) {
    w->setFont(
        MakeFont(QString::fromLatin1(spec.font), spec.font_px, spec.style));
  }
  if (spec.text_color != nullptr) SetTextColor(w, *spec.text_color);
  if (spec.back_color != nullptr) {
    // A shape's back colour is the fill of its figure, not the background of its widget.
    if (auto* s = qobject_cast<Shape*>(w)) {
      s->setBrushColor(*spec.back_color);
    } else {
      SetBackground(w, *spec.back_color);
    }
  }
}

void ApplyRange(const ControlSpec& spec, QWidget* w) {
  if (auto* u = qobject_cast<UpDown*>(w)) {
    // The limits go in first, so that the position is set against the table's range and not the
    // one the control started with.
    u->setRange(spec.min, spec.max);
    u->setPosition(spec.position);
  }
  if (auto* s = qobject_cast<ScrollBar*>(w)) {
    s->setRange(spec.min, spec.max);
    s->setValue(spec.position);
    s->setSingleStep(1);
    s->setPageStep(1);
  }
}

void ApplyAccessibleName(const ControlSpec& spec, QWidget* w) {
  if (spec.accessible != nullptr) {
    SetAccessibleName(w, QString::fromUtf8(spec.accessible));
  }
}

}  // namespace

// A broken table ends the program through qFatal: an unknown parent, a name used twice, or a
// widget that `bind` refuses. An absent parent name means the form itself.
void BuildFromTable(Form* form, std::span<const ControlSpec> table) {
  InstallAccessibleInterfaces();
  QHash<QString, QWidget*> by_name;
  std::map<QWidget*, std::vector<std::pair<int, QWidget*>>> tab_orders;
  std::vector<QWidget*> painted_on_parent;

  for (const ControlSpec& spec : table) {
    QWidget* parent =
        spec.parent ? by_name.value(QString::fromLatin1(spec.parent)) : form;
    if (parent == nullptr) {
      qFatal("layout table: the parent %s of %s is not made before it",
             spec.parent, spec.name);
    }
    if (by_name.contains(QString::fromLatin1(spec.name))) {
      qFatal("layout table: %s is named twice", spec.name);
    }
    QWidget* w = Create(spec, parent);
    w->setObjectName(QString::fromLatin1(spec.name));
    by_name.insert(w->objectName(), w);
    if (spec.bind != nullptr && !spec.bind(form, w)) {
      qFatal("layout table: %s is not of the type of its member", spec.name);
    }
    // Font, items and caption must be in place before a label's size hint is read below. The
    // caption follows the items because choosing a combo box item can replace its edit text.
    ApplyLook(spec, w);
    ApplyItems(spec, w);
    ApplyCaption(spec, w);
    ApplyRange(spec, w);
    ApplyAccessibleName(spec, w);
    // A page takes the place its page control gives it.
    if (spec.kind != Kind::kTabSheet) {
      w->setGeometry(spec.left, spec.top, spec.width, spec.height);
    }
    if (auto* l = qobject_cast<Label*>(w)) {
      // Sized like the design-time caption, but never cutting it off.
      const QSize hint = l->sizeHint();
      // A label of set width 50 whose text needs 63 becomes 63 wide; one that needs 40 stays at
      // 50.
      l->resize(std::max(spec.width, hint.width()),
                std::max(spec.height, hint.height()));
      painted_on_parent.push_back(w);
    }
    if (qobject_cast<Shape*>(w)) painted_on_parent.push_back(w);
    if (!spec.enabled) w->setEnabled(false);
    // Registration follows the table, so the row order decides which of several enabled default or
    // cancel buttons answers the key.
    if (auto* b = qobject_cast<Button*>(w)) form->RegisterButton(b);
    // A negative tab number keeps the widget out of its parent's list; for a nested widget, the
    // walk below then reaches neither it nor its children.
    if (spec.tab >= 0) tab_orders[parent].emplace_back(spec.tab, w);
  }

  for (auto& [parent, entries] : tab_orders) {
    // Stable, so that equal numbers keep their table order: 2, 0, 2 becomes 0, then the first 2,
    // then the second.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  // Qt links two widgets in the tab chain only when both take the focus, so
  // the chain is laid out here in full: each parent's controls in their
  // tab order, a group's controls at the group's place, a radio group's
  // items at its place.
  std::vector<QWidget*> chain;
  // Visits a widget before its children. A container that does not take Tab focus adds nothing
  // itself, but its children still join the chain at that point.
  std::function<void(QWidget*)> walk = [&](QWidget* w) {
    if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    if (auto* r = qobject_cast<RadioGroup*>(w)) {
      // The group is told which widget comes just before its items in the chain, or null when they
      // open it. That is the group itself if it takes Tab focus, as it was added a moment ago.
      r->setTabPlace(chain.empty() ? nullptr : chain.back());
      for (int i = 0; i < r->count(); ++i) chain.push_back(r->item(i));
    }
    const auto it = tab_orders.find(w);
    if (it == tab_orders.end()) return;
    for (const auto& entry : it->second) walk(entry.second);
  };
  // The walk starts at the form's direct children in table order; tab numbers set the order inside
  // each of them.
  for (const ControlSpec& spec : table) {
    if (spec.parent == nullptr)
      walk(by_name.value(QString::fromLatin1(spec.name)));
  }
  // Linked from front to back, since each call puts the second widget right after the first. A
  // chain of fewer than two widgets needs no link.
  for (size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1], chain[i]);
  }
  // lower() sends a widget beneath all its siblings, so going backwards keeps the table order
  // among those lowered: for A, B, C the calls run C, B, A and leave A at the very bottom.
  for (auto it = painted_on_parent.rbegin(); it != painted_on_parent.rend();
       ++it) {
    (*it)->lower();
  }
}

}  // namespace vcl
