/*
 * Shows a core notice as a blocking dialog that lives for one call.
 */
#include "common/ui/adapters/notice_box.h"

#include <QString>

#include "common/ui/messages/centred_message_box.h"

void NoticeBox::ShowNotice(const std::string& message) {
  CentredMessageBox box(QMessageBox::NoIcon, QString::fromStdString(message));
  box.exec();
}
