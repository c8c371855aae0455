/*
 * Answers the login form with a token or with a line of fault text. loginCentre reads the form and
 * finds the session at once, but leaves the checks to book, so a request that is never booked
 * issues no token. An issued token is stored in the session beside the user name it was given for.
 */
#include "LoginCentre.h"

namespace sim {

namespace {

using Form = QHash<QString, QString>;

Form readForm(const HttpRequest& request)
{
    Form form;
    if (!request.type.startsWith("application/x-www-form-urlencoded"))
        return form;
    for (QByteArray field : request.body.split('&')) {
        // Plus signs are turned into spaces before percent-decoding, so an encoded plus survives:
        // "a+b%2Bc" becomes "a b+c". A field without "=" gets an empty value, and the last of
        // several fields with one name wins.
        const QList<QByteArray> pair = field.replace('+', ' ').split('=');
        form.insert(QUrl::fromPercentEncoding(pair.value(0)), QUrl::fromPercentEncoding(pair.value(1)));
    }
    return form;
}

QString refusal(const QString& code, const QString& reason, const QString& detail = {})
{
    return "faultCode=" + code + ";faultString=" + reason + ";faultDetail=" + detail;
}

QString tokenOrRefusal(Books& books, const Form& form, Session& session)
{
    if (form["type"] != "LOGIN_TYPE_HOTEL")
        return refusal("499", "no such hotel group");
    if (books.run("SELECT 1 FROM hotel WHERE code = ?", {form["typeCode"]}).empty())
        return refusal("498", "no such hotel");

    const Row user = first(books.run("SELECT * FROM users WHERE code = ?", {form["userName"]}));
    if (user.isNull())
        return refusal("501", "no such user");
    if (user["password"].toString() != form["password"])
        return refusal("500", "wrong password");
    // Checked after the password, so an account's own refusal is told only to a caller who knows
    // the password.
    if (const QString code = user["refusal"].toString(); !code.isEmpty())
        return refusal(code, "login refused", user["refusal_detail"].toString());

    const QString token = randomId();
    session.tokens.insert(token, form["userName"]);
    return token;
}

} // namespace

Exchange loginCentre(WebContext& context, const HttpRequest& request)
{
    const Form form = readForm(request);
    const WebContext::Visit visit = context.visit(request);
    // The password is left out of the arguments, which end up in the journal.
    return {.call = {.name = "loginCenter",
                     .arguments = {form["userName"], form["typeCode"], form["type"]},
                     .sessionUser = visit.session.user},
            .book =
                [&context, form, &session = visit.session] {
                    return HttpReply{.body = tokenOrRefusal(context.books(), form, session).toUtf8()};
                },
            .cookie = visit.cookie};
}

} // namespace sim
