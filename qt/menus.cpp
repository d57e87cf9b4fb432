// The menus: a window's menus and context menus as Qt menus, filled from the ui menu tree each
// time they open (after the opening rules have run), their items running the ui commands.
#include <QAction>
#include <QMenu>
#include <QPoint>

#include "qt/front_end.h"
#include "ui/menu.h"

namespace qt {

namespace {

QString MenuText(const ui::MenuItem& item) {
  QString t = AsWritten(item.Caption);
  if (item.ShortCut) t += "\t" + ShortCutText(item.ShortCut);
  return t;
}

}  // namespace

void FrontEnd::FillMenu(QMenu* menu, ui::MenuItem& parent) {
  for (QAction* a : menu->actions()) {
    menu->removeAction(a);
    if (QMenu* sub = a->menu()) sub->deleteLater();
    else a->deleteLater();
  }
  for (int i = 0; i < parent.Count(); ++i) {
    ui::MenuItem* item = &parent[i];
    if (!item->Visible) continue;
    if (item->IsSeparator()) {
      menu->addSeparator();
    } else if (item->Count() > 0) {
      auto* sub = new QMenu(AsWritten(item->Caption), menu);
      sub->setEnabled(item->Enabled);
      QObject::connect(sub, &QMenu::aboutToShow, sub, [this, sub, item] {
        Deliver([&] { ui::OpenSubmenu(*item); });
        FillMenu(sub, *item);
      });
      menu->addMenu(sub);
    } else {
      QAction* a = menu->addAction(MenuText(*item));
      a->setEnabled(item->Enabled);
      if (item->AutoCheck || item->Checked) {
        a->setCheckable(true);
        a->setChecked(item->Checked);
      }
      QObject::connect(a, &QAction::triggered, a, [this, item] { Deliver([&] { item->Click(); }); });
    }
  }
}

void FrontEnd::ShowPopup(ui::PopupMenu& popup, const QPoint& globalPos) {
  Deliver([&] { popup.Opening(); });
  auto* menu = new QMenu();
  FillMenu(menu, popup.Items);
  bool any = false;
  for (QAction* a : menu->actions()) any = any || (!a->isSeparator() && a->isVisible());
  if (any) menu->exec(globalPos);
  menu->deleteLater();
}

}  // namespace qt
