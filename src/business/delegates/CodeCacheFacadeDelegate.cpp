#include "CodeCacheFacadeDelegate.h"

CodeCacheFacadeDelegate::CodeCacheFacadeDelegate(ResultCallback result, FaultCallback fault)
    : Delegate("codeCacheFacadeService", std::move(result), std::move(fault))
{}

RequestHandle CodeCacheFacadeDelegate::findCodeArticle(const QDateTime& modifyDatetime) const
{
    return call("findCodeArticle", {modifyDatetime});
}
