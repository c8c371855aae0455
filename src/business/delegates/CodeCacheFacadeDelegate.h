#pragma once

#include "Delegate.h"

/// The minibar articles.
class CodeCacheFacadeDelegate : public Delegate {
public:
    CodeCacheFacadeDelegate(ResultCallback result, FaultCallback fault);

    RequestHandle findCodeArticle(const QDateTime& modifyDatetime = {}) const;
};
