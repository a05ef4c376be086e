// Not a window test but a probe of the layout table: a table that binds a
// control to a member of another type, names a parent not made before it,
// or names a control twice must stop the program with a message, in every
// build type. CTest runs the probe once per case and passes it by what it
// prints (see CMakeLists.txt); a sound table binds its member. The probe
// ends on the fatal message with exit code 3 instead of aborting, which
// CTest would count as a crash whatever was printed.
//   layout_table_probe bound|wrong_type|wrong_parent|twice
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "ui/widgets/form.h"
#include "ui/widgets/layout_table.h"
#include "ui/widgets/text_controls.h"

namespace {

class ProbeWindow : public vcl::Form {
  Q_OBJECT

 public:
  vcl::Edit* Edit1 = nullptr;
};

using vcl::ControlSpec;
using vcl::Kind;

// clang-format off
const ControlSpec kBound[] = {
    {.name = "Panel1", .kind = Kind::kPanel, .parent = nullptr,
     .left = 0, .top = 0, .width = 100, .height = 100},
    {VCL_MEMBER(ProbeWindow, Edit1), .kind = Kind::kEdit, .parent = "Panel1",
     .left = 8, .top = 8, .width = 80, .height = 24},
};
const ControlSpec kWrongType[] = {
    {VCL_MEMBER(ProbeWindow, Edit1), .kind = Kind::kMemo, .parent = nullptr,
     .left = 8, .top = 8, .width = 80, .height = 24},
};
const ControlSpec kWrongParent[] = {
    {VCL_MEMBER(ProbeWindow, Edit1), .kind = Kind::kEdit, .parent = "Panel2",
     .left = 8, .top = 8, .width = 80, .height = 24},
};
const ControlSpec kTwice[] = {
    {.name = "Panel1", .kind = Kind::kPanel, .parent = nullptr,
     .left = 0, .top = 0, .width = 100, .height = 100},
    {.name = "Panel1", .kind = Kind::kPanel, .parent = nullptr,
     .left = 0, .top = 0, .width = 100, .height = 100},
};
// clang-format on

void EndOnFatal(QtMsgType type, const QMessageLogContext& /*context*/,
                const QString& message) {
  std::fprintf(stderr, "%s\n", qPrintable(message));
  if (type == QtFatalMsg) {
    std::fflush(stderr);
    std::_Exit(3);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  qInstallMessageHandler(EndOnFatal);
  QApplication application(argc, argv);
  const std::string_view which = argc > 1 ? argv[1] : "";
  std::span<const ControlSpec> table = kBound;
  if (which == "wrong_type") table = kWrongType;
  if (which == "wrong_parent") table = kWrongParent;
  if (which == "twice") table = kTwice;
  ProbeWindow window;
  vcl::BuildFromTable(&window, table);
  if (window.Edit1 == nullptr || window.Edit1->objectName() != "Edit1") {
    std::puts("layout probe: Edit1 not bound");
    return 1;
  }
  std::puts("layout probe: Edit1 bound");
  return 0;
}

#include "layout_table_probe.moc"
