#pragma once

#include "entity/CodeArticle.h"

struct CartLine;
using CartLines = QList<CartLine>;

/// A chosen article and its quantity. The screen and the posting both take their amounts from here.
struct CartLine {
    /// A negative quantity takes an earlier charge back.
    static constexpr int maximum = 999;

    CodeArticle article;
    /// The charge code's name on the first line of its group; otherwise empty.
    QString header;
    int num = 1;
    bool wasStepped = false;

    QString taCode() const { return article.taCode.str(); }
    /// With the service charge, in whole cents.
    double cents() const;
    QString label() const;

    /// In yuan. Added up in cents, so that it is the sum of the amounts as they are shown.
    static double getTotal(const CartLines& lines);
    /// Puts a new line at the head of the list, unless the article has one.
    static void setCodeArticle(CartLines& list, const CodeArticle& article);
};
