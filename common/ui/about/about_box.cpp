#include "common/ui/about/about_box.h"

#include <QToolButton>
#include <memory>

#include "common/ui/about/info_form.h"

void ShowAboutBox(QWidget* owner, const QString& caption, const QString& labelText) {
  // Freed on every way out of this function; deleting a child also takes it
  // off its owner's list of children.
  const auto box = std::make_unique<TInfoForm>(owner, labelText);
  box->setWindowTitle(caption);
  box->btnClose->setText(QString::fromLatin1(AboutYearText));
  box->exec();
}
