/*
 * Lists the rentals on the guest's folio and marks the selected one as returned. The folio lookup
 * comes first, and the id it confirms becomes the filter of the list query. A successful return
 * runs that query again, so the new state comes from the server and is not patched into the row.
 */
#include "RentalListViewMediator.h"

#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "events/MessageBoxEvent.h"
#include "util/SqlText.h"
#include "util/UserManager.h"

namespace {

constexpr auto returned = "O";
constexpr auto queryFailed = "查询失败.";
constexpr auto returnFailed = "归还失败，请联系前台处理.";

} // namespace

void RentalListViewMediator::viewAdded()
{
    m_lookup.checkMasterIsInI(
        {.accepted = [this] { getRentalList(); },
         .unanswered = [this] { showing.showMessage(MessageBoxEvent::FATAL, queryFailed); }});
}

void RentalListViewMediator::getRentalList()
{
    // The folio is joined into the filter as text, so anything but a plain number has to be
    // refused before that.
    if (!sql::isPlainNumber(m_lookup.folio()))
        return showing.showMessage(MessageBoxEvent::FATAL, queryFailed);
    loadRows("list_rental_mobile", "a.accnt = " + m_lookup.folio(), queryFailed);
}

void RentalListViewMediator::returnButton_triggreHander()
{
    const Row* rental = selectedRow();
    // One message serves both cases: no row selected, and a rental that is already returned.
    if (!rental || (*rental)["sta"].toString() == returned)
        return showing.showMessage(MessageBoxEvent::WARN, "请选择使用中的记录操作.");
    writeToldByHandler<ZiruVerFacadeDelegate>(&RentalListViewMediator::updateRentalSuccess,
                                              &RentalListViewMediator::updateRentalFault)
        .updateRentalForZiruVer(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                (*rental)["id"].toNumber(), returned);
}

void RentalListViewMediator::updateRentalSuccess(const amf::Value&)
{
    clearSelection(); // the row still reads as in use until the new list has come
    showing.showMessage(MessageBoxEvent::INFO, "归还成功.");
    getRentalList();
}

void RentalListViewMediator::updateRentalFault(const Fault&)
{
    showing.showMessage(MessageBoxEvent::FATAL, returnFailed);
}
