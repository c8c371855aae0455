/*
 * Serves the client's lists, either by a code from a fixed table with an optional filter or by a
 * query that the client writes itself, and also the articles and single options. Both kinds of
 * client SQL go through `runReadOnly`, which wraps them as a subquery. Lists leave as plain maps
 * under their column names, whereas articles and options are objects with renamed members.
 */
#include "Operation.h"

namespace sim {

namespace {

/// Each list's query, whose result a client's filter knows as `a`.
const QHash<QString, QString>& lists()
{
    // Codes must match exactly as spelled here. Since the results are not renamed, a member in
    // camel case needs an alias, as `setValue` has. In the rentals, an odd id leaves as text and
    // an even one as a number: "3", but 4. In the postings, `coalesce` drops the suffix when
    // `ta_no` is empty or NULL, which would otherwise make the whole description NULL.
    static const QHash<QString, QString> byCode{
        {"workStationConrol", "SELECT station_code, catalog, set_value AS setValue FROM station_scope"},
        {"code_transaction_list", "SELECT code, descript, descript_en, arrange_code FROM code_transaction"},
        {"fpos_filter", "SELECT * FROM pos_filter"},
        {"room_maint_reason", "SELECT code, descript FROM reason WHERE kind = 'room'"},
        {"dept_maint_reason", "SELECT code, descript FROM reason WHERE kind = 'dept'"},
        {"room_lock_reason", "SELECT code, descript FROM reason WHERE kind = 'lock'"},
        {"department", "SELECT * FROM department"},
        {"list_userContact_f", "SELECT * FROM user_contact"},
        {"list_phoneExtno_f", "SELECT * FROM phone_extno"},
        {"list_contact_f", "SELECT * FROM contact"},
        {"list_I_room_floor_f", "SELECT * FROM floor"},
        {"list_account_in_mobile", R"(
            SELECT p.create_user, p.biz_date, p.rmno,
                   printf('%s × %s  ¥%s  %s', l.article_descript, l.quantity, l.charge,
                          strftime('%H:%M', p.create_datetime))
                   || coalesce('  单号 ' || nullif(p.ta_no, ''), '') AS descript
            FROM account p JOIN account_article l ON l.account_id = p.id ORDER BY l.id)"},
        {"list_rental_mobile", R"(
            SELECT iif(id % 2, CAST(id AS TEXT), id) AS id, accnt, sta,
                   printf('%s × %d  %s', item, quantity, iif(sta = 'O', '已归还', '使用中')) AS descript
            FROM rental)"},
    };
    return byCode;
}

amf::Value listByCode(const Request& request)
{
    // An unknown code gives an empty string, which is refused below before any SQL is built.
    const QString query = lists().value(request[2].toString());
    if (query.isEmpty())
        throw Fault{"列表不存在：" + request[2].toString()};
    // The filter is an SQL condition. For "department", the filter "a.code = '10'" gives "SELECT *
    // FROM (SELECT * FROM department) a WHERE a.code = '10'"; an empty one becomes TRUE and keeps
    // every row.
    const QString filter = request[3].toText().isEmpty() ? "TRUE" : request[3].toString();
    return amf::Value::collection(
        request.books.runReadOnly("SELECT * FROM (" + query + ") a WHERE " + filter));
}

amf::Value listBySql(const Request& request)
{
    return amf::Value::collection(request.books.runReadOnly(request[0].toString()));
}

amf::Value findArticles(const Request& request)
{
    // The date sent with the call plays no part, so the answer is always the full list.
    return amf::Value::collection(
        request.books.records("com.velmora.entity.CodeArticle", "SELECT * FROM code_article ORDER BY id"));
}

amf::Value findOption(const Request& request)
{
    // The arguments are bound as they came: the first is the catalog, the second the item. No
    // match gives null.
    return first(request.books.records("com.velmora.entity.SysOption",
                                       "SELECT * FROM sys_option WHERE catalog = ? AND item = ?",
                                       request.arguments));
}

} // namespace

Operations listOperations()
{
    using namespace takes;
    return {
        {"listBySyslistMeta",
         Twin::No,
         {group, hotel, text, text},
         listByCode,
         readOnly,
         "fCommonFacadeService"},
        {"listBySql", Twin::No, {text}, listBySql, readOnly, "fCommonFacadeService"},
        {"findCodeArticle", Twin::No, {date}, findArticles, readOnly, "codeCacheFacadeService"},
        {"findSysOptionByCatalogItem", Twin::Yes, {text, text}, findOption},
    };
}

} // namespace sim
