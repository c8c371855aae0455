#pragma once

#include "CartLine.h"
#include "entity/Account.h"
#include "entity/AccountArticle.h"

/// All that a posting is made of, as it stood when the person submitted it.
struct Sale {
    QString folio;
    QString rmno;
    /// The ticket number.
    QString taNo;
    CartLines lines;

    /// The sale of the lines under one charge code, and of all the others.
    Sale detailFilter(const QString& taCode) const;
    Sale without(const QString& taCode) const;

    /// The records for a sale under one charge code.
    Account getAccount(const Row& codeTransaction) const;
    QList<AccountArticle> getArticleDetail() const;
};
