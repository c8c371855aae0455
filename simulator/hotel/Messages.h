#pragma once

#include "Books.h"

namespace sim {

/// Files a new message from the front desk, on the folio of the guest who is in the room.
void sendFromFrontDesk(Books& books, const QString& checkType, const QString& rmno, const QString& remark,
                       const QDateTime& now);

} // namespace sim
