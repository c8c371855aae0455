#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <initializer_list>

/// Replies as a broken server or a tampered line could bring them, written from the records that the client
/// registers: their own class and member names, with members of every kind the wire has, overridden, unknown
/// and very long names, dynamic objects of a record's class, lists of records among other items, and
/// references back into every table. A property checked on every such reply meets what random bytes seldom
/// spell. Only Qt Core and the wire format go into them, so that the reply fuzzer can make them too.
namespace generated {

/// Where every choice of a reply comes from.
class Choices {
public:
    /// From a generator of our own, so that a seed makes the same reply on every machine and Qt version.
    explicit Choices(quint64 seed);
    /// From a fuzzer's input, which must outlast the choices: each choice takes the next bytes, so that a
    /// mutation of the bytes changes the reply choice by choice. Once they run out, every choice is the
    /// smallest: no count, no chance, the first of a pick, which ends the reply soon and in as few bytes as
    /// it can.
    explicit Choices(QByteArrayView bytes);

    /// From 0 to `n` - 1; 0, taking nothing, when `n` is at most 1.
    quint64 below(quint64 n);
    /// True with that probability, told to a sixty-five-thousandth.
    bool chance(double probability);
    /// From 0 to `most`, as likely in each doubling as in the next: 0, 1, 2 to 3, 4 to 7, and so on, so that
    /// small and large counts come alike.
    quint64 count(quint64 most);
    /// The index of one of the weights, as likely as its weight.
    std::size_t pick(std::initializer_list<quint32> weights);

private:
    quint64 next(int bytes);

    QByteArrayView m_bytes;
    quint64 m_state = 0;
    bool m_fromBytes = false;
};

/// Whether a reply may hold what the reader refuses, in one place of it now and then: a reference to a value
/// still being read or to no entry, nesting beyond the reader's depth, an unknown externalizable class, a
/// collection of no list, a kind of value or of envelope value that no reader knows, references that unfold
/// beyond reason, or a cut. Without them a reply is sound in form, though what it holds may still weigh more
/// than the client takes in.
enum class Flaws : quint8 { NowAndThen, None };

/// The smallest reply: no header and one body, empty.
inline constexpr qsizetype smallestReply = 15;

/// A whole packet, version 3, of no more than `largestBytes`, with zero to two headers and one or two bodies.
/// The same choices make the same bytes. The classes are those registered when it is called.
QByteArray reply(Choices& choices, qsizetype largestBytes, Flaws flaws = Flaws::NowAndThen);
/// The same from the choices of a seed.
QByteArray reply(quint64 seed, qsizetype largestBytes, Flaws flaws = Flaws::NowAndThen);

} // namespace generated
