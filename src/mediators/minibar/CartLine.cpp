/*
 * Works out a cart line's amount and text, and adds newly chosen articles to the cart.
 */
#include "CartLine.h"

#include <cmath>

namespace {

// Type 1 charges a fixed amount per piece and type 2 a share of the base: three pieces at 10 with
// a rate of 0.1 add 3. Other types, or an amount that is NaN, add nothing.
double serviceCharge(const CodeArticle& article, int num, double base)
{
    if (std::isnan(article.srvMon))
        return 0;
    if (article.srvType == "1")
        return article.srvMon * num;
    return article.srvType == "2" ? base * article.srvMon : 0;
}

} // namespace

double CartLine::cents() const
{
    const double base = article.price * num;
    return numbers::toCents(base + serviceCharge(article, num, base));
}

QString CartLine::label() const
{
    return QString(wasStepped ? "%1\n单价:%2元 小计:%3元" : "%1\n单价：%2元  小计：%3元")
        .arg(article.descript.str(), numbers::toText(article.price), numbers::toText(cents() / 100));
}

double CartLine::getTotal(const CartLines& lines)
{
    double cents = 0;
    for (const CartLine& line : lines)
        cents += line.cents();
    return cents / 100;
}

void CartLine::setCodeArticle(CartLines& list, const CodeArticle& article)
{
    const auto isSame = [&](const CartLine& line) { return line.article.code == article.code; };
    // Choosing an article again leaves its line and quantity alone.
    if (std::none_of(list.cbegin(), list.cend(), isSame))
        list.prepend({article});
}
