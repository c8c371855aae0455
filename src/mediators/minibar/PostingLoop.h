#pragma once

#include "Sale.h"
#include "mediators/Showing.h"

/// Posts a sale one charge code after another, stops at the first that fails, and tells the person how it
/// ended.
///
/// The server cannot tell a repeated posting from a second sale. So a code's lines count as gone from the
/// moment they are sent, and come back only when it is certain that they were not booked.
class PostingLoop : public QObject {
    Q_OBJECT

public:
    explicit PostingLoop(Showing& showing);

    bool isRunning() const { return m_step != Step::Idle; }
    void start(Sale sale);
    /// For a showing that has ended under the loop: no answer will reach it any more.
    void abandon();

signals:
    /// The lines that are safe to post again.
    void unbookedChanged(const CartLines& lines);
    /// Nothing more may be posted until the folio has been looked up again.
    void folioDoubted();

private:
    enum class Step { Idle, AskingForCode, Posting };

    QString curTaCode() const { return m_sale.lines.first().taCode(); }
    void getDetailAndSaveAccount();
    void findCodeTransaction_ResultHander(const amf::Value& reply);
    void findCodeTransaction_FaultHander();
    void saveArticleAccount_ResultHander();
    void saveArticleAccount_FaultHander(const Fault& fault);
    /// In the minibar's own words, which say whether the guest may have been charged.
    void tell(const Fault& fault, bool isTaken) const;
    void stop();
    void stopWith(const QString& error);

    Showing& m_showing;
    Step m_step = Step::Idle;
    /// What the server has not confirmed yet.
    Sale m_sale;
};
