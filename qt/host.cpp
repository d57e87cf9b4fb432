// The desktop services of the program, with Qt: message and question boxes, input boxes,
// file dialogs, modal windows, the shell, the calculator, the clipboard. (Handing over to the
// event loop in a long command is the bridge's, front_end.cpp.)
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

#include <algorithm>

#include "qt/front_end.h"

namespace qt {

namespace {

const char* const kFolder = "مجلد";

// The size and type columns of a file dialog, the Arabic way: the toolkit writes the sizes in
// the system's locale ("39 bytes", read backwards in a right-to-left list).
class ArabicFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 2))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == 2) return files->isDir(source) ? QString::fromUtf8(kFolder) : QIdentityProxyModel::data(index, role);
    return files->isDir(source) ? QString() : Size(files->size(source));
  }

 private:
  static QString Size(qint64 bytes) {
    static const char* const units[] = {"بايت", "كيلوبايت", "ميغابايت", "غيغابايت", "تيرابايت"};
    const QLocale arabic;
    if (bytes < 1024) return arabic.toString(bytes) + ' ' + QString::fromUtf8(units[0]);
    double value = static_cast<double>(bytes);
    size_t unit = 0;
    while (value >= 1024 && unit + 1 < std::size(units)) {
      value /= 1024;
      ++unit;
    }
    return arabic.toString(value, 'f', 2) + ' ' + QString::fromUtf8(units[unit]);
  }
};

}  // namespace

QWidget* FrontEnd::dialogParent() const {
  if (QWidget* w = QApplication::activeWindow()) return w;
  ui::Form* main = app_ ? app_->MainForm() : nullptr;
  FormView* v = main ? FindView(*main) : nullptr;
  return v && v->isVisible() ? v : nullptr;
}

QString FrontEnd::title() const { return app_ ? Q(app_->Title) : QString("Zendrik"); }

void FrontEnd::ShowMessage(const std::u16string& text) {
  if (onDialog) return onDialog("message", Q(text));
  QMessageBox box(QMessageBox::NoIcon, title(), Q(text), QMessageBox::Ok, dialogParent());
  box.setLayoutDirection(Qt::RightToLeft);
  box.exec();
}

bool FrontEnd::AskYesNo(const std::u16string& text) {
  if (onDialog) {
    onDialog("question", Q(text));
    return false;
  }
  QMessageBox box(QMessageBox::Question, title(), Q(text), QMessageBox::Yes | QMessageBox::No, dialogParent());
  box.setLayoutDirection(Qt::RightToLeft);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::u16string FrontEnd::InputBox(const std::u16string& caption, const std::u16string& prompt,
                                  const std::u16string& defaultText) {
  if (onDialog) {
    onDialog("input", Q(prompt));
    return defaultText;
  }
  QInputDialog dlg(dialogParent());
  dlg.setLayoutDirection(Qt::RightToLeft);
  dlg.setWindowTitle(Q(caption));
  dlg.setLabelText(Q(prompt));
  dlg.setTextValue(Q(defaultText));
  dlg.setOkButtonText("موافق");
  dlg.setCancelButtonText("إلغاء");
  // A cancelled box gives the default text.
  if (dlg.exec() != QDialog::Accepted) return defaultText;
  return U(dlg.textValue());
}

bool FrontEnd::FileDialog(const ui::FileDialogRequest& request, std::u16string& chosen) {
  if (onDialog) {
    onDialog(request.Save ? "save" : "open", Q(request.FileName));
    return false;
  }
  // "Word|*.doc|Text|*.txt" becomes "Word (*.doc);;Text (*.txt)".
  QStringList parts = Q(request.Filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) filters << QString("%1 (%2)").arg(parts[i], parts[i + 1]);
  QString filter = filters.join(";;");
  QFileDialog dialog(dialogParent(), Q(request.Title), Q(request.FileName), filter);
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (request.Save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setProxyModel(new ArabicFileColumns(&dialog));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString name = dialog.selectedFiles().front();
  if (name.isEmpty()) return false;
  chosen = U(name);
  return true;
}

void FrontEnd::ShowModal(ui::Form& form) {
  QPointer<QWidget> opener = QApplication::activeWindow();
  FormView& view = View(form);
  form.Visible = true;
  view.setWindowModality(Qt::ApplicationModal);
  form.DoShow();
  SyncAll();
  if (form.Showing()) {
    QEventLoop loop;
    view.SetLoop(&loop);
    loop.exec(QEventLoop::DialogExec);
    view.SetLoop(nullptr);
  }
  view.hide();
  view.setWindowModality(Qt::NonModal);
  SyncAll();
  // The opener is the active window again.
  if (opener && opener->isVisible()) opener->activateWindow();
}

void FrontEnd::ShowError(const std::u16string& text) {
  if (onDialog) return onDialog("error", Q(text));
  QMessageBox box(QMessageBox::Critical, title(), Q(text), QMessageBox::Ok, dialogParent());
  box.setLayoutDirection(Qt::RightToLeft);  // the file errors are Arabic
  box.exec();
}

// A document is handed to the desktop's default application for its type; nothing is ever
// started as a program, whatever the file's rights. False when the desktop found nothing to open
// it with.
bool FrontEnd::ShellOpen(const std::u16string& target, bool) {
  QFileInfo info(Q(target));
  if (!info.isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void FrontEnd::StartCalculator() {
  for (const char* name : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "qalculate-qt",
                           "speedcrunch", "xcalc", "calc.exe"}) {
    QString path = QStandardPaths::findExecutable(name);
    if (!path.isEmpty()) {
      QProcess::startDetached(path, {});
      return;
    }
  }
  // No calculator installed: nothing is reported.
}

void FrontEnd::ActivateKeyboardLayout(const std::u16string&) {
  // The desktop chooses the keyboard layout itself here.
}

void FrontEnd::SetClipboardText(const std::u16string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

std::u16string FrontEnd::ClipboardText() { return U(QGuiApplication::clipboard()->text()); }

void FrontEnd::StartWindowMove(ui::Form& form) {
  FormView* v = FindView(form);
  if (v && v->windowHandle()) v->windowHandle()->startSystemMove();
}

int FrontEnd::ScreenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

}  // namespace qt
