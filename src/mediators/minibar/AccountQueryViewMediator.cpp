/*
 * Loads the account rows that match the signed-in user, the business date and the room, with all
 * three conditions joined by AND.
 */
#include "AccountQueryViewMediator.h"

#include "util/DateUtils.h"
#include "util/SqlText.h"
#include "util/UserManager.h"

void AccountQueryViewMediator::getAccountList()
{
    const QStringList conditions{sql::equals("a.create_user", UserManager::getUserCode().str()),
                                 sql::equals("a.biz_date", DateUtils::formatDate(DateUtils::bizDate())),
                                 sql::equals("a.rmno", rmno())};
    loadRows("list_account_in_mobile", conditions.join(" AND "), "账务查询失败.");
}
