/*
 * Splits a sale by charge code and turns one part into the records to post. PostingLoop sends what
 * detailFilter gives for the current code and goes on with what without leaves, so the two
 * conditions must stay exact opposites: a line in both would be posted twice, and a line in
 * neither would be lost.
 */
#include "Sale.h"

#include "util/DateUtils.h"
#include "util/UserManager.h"

Sale Sale::detailFilter(const QString& taCode) const
{
    Sale part = *this;
    part.lines.removeIf([&](const CartLine& line) { return line.taCode() != taCode; });
    return part;
}

Sale Sale::without(const QString& taCode) const
{
    Sale rest = *this;
    rest.lines.removeIf([&](const CartLine& line) { return line.taCode() == taCode; });
    return rest;
}

Account Sale::getAccount(const Row& codeTransaction) const
{
    Account account;
    account.rmno = rmno;
    account.accnt = folio;
    account.taNo = taNo;
    account.taCode = codeTransaction["code"].toText();
    account.arrangeCode = codeTransaction["arrange_code"].toText();
    account.taDescript = codeTransaction["descript"].toText();
    account.taDescriptEn = codeTransaction["descript_en"].toText();
    // All lines go into one charge, so the quantity here is fixed; the quantity of each article is
    // in getArticleDetail.
    account.quantity = "1.00";
    account.charge = numbers::toText(CartLine::getTotal(lines));
    account.genDate = DateUtils::localTime();
    return account;
}

QList<AccountArticle> Sale::getArticleDetail() const
{
    QList<AccountArticle> details;
    for (const CartLine& line : lines) {
        if (line.num == 0)
            continue;
        AccountArticle& detail = details.emplace_back();
        detail.articleCode = line.article.code;
        detail.articleDescript = line.article.descript;
        detail.quantity = QString::number(line.num);
        detail.price = numbers::toText(line.article.price);
        // The line's amount is held in cents: 1200 becomes 12, written with two decimals.
        detail.charge = numbers::toTwoDecimals(line.cents() / 100);
        detail.chargeDsc = detail.chargeSrv = "0.00";
        detail.remark = "mobile";
        detail.accnt = folio;
        detail.rmno = rmno;
        detail.taNo = taNo;
        detail.cashier = QString::number(UserManager::getCashier());
        detail.bizDate = DateUtils::bizDate();
        detail.genDate = DateUtils::serverTime();
    }
    return details;
}
