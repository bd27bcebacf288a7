/*
 * Shows a UTF-8 message without an icon and returns once the box is closed.
 */
#include "common/ui/notice_box.h"

#include <QString>

#include "common/ui/centred_message_box.h"

void NoticeBox::ShowNotice(const std::string& message) {
  CentredMessageBox box(QMessageBox::NoIcon, QString::fromStdString(message));
  box.exec();
}
