#pragma once
// Measuring and painting of the token kinds that have a file of their own:
// big operators, delimited groups and matrix blocks. Called from the
// measuring and painting dispatch of UvoEToken.
#include "equation/uvoetoken.h"

class QFontMetrics;
class QPainter;
class UvoEOptions;

namespace UvoELayoutParts {

// How deeply token lists may nest before layout and painting stop going
// further: a pathological text (thousands of nested roots) would otherwise
// exhaust the stack. Lists deeper than this measure as empty and draw nothing.
inline constexpr int MaximumDepth = 200;

// Counts the nesting of one recursive walk for as long as it lives.
class DepthGuard
{
public:
    explicit DepthGuard(int &depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;
    bool tooDeep() const { return m_depth > MaximumDepth; }

private:
    int &m_depth;
};

// Metrics of the options' base font on the painter's device ("Cambria Math"
// measured as "Cambria").
QFontMetrics baseMetrics(QPainter *painter, const UvoEOptions *options);

// F is the metrics of the token's own style, taken before its lists are
// laid out.
UvoEBox measureBigOperator(UvoEToken &token, QPainter *painter, const QFontMetrics &F,
                           const UvoEOptions *options, UvoETokenFactory *factory,
                           const QList<UvoERunStyle> *runStyles);
void paintBigOperator(UvoEToken &token, QPainter *painter, int x, int y, UvoEOptions *options,
                      UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles,
                      UvoEStrikeState *strike);

UvoEBox measureDelimited(UvoEToken &token, QPainter *painter, const UvoEOptions *options,
                         UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles);
void paintDelimited(UvoEToken &token, QPainter *painter, int x, int y, UvoEOptions *options,
                    UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles,
                    UvoEStrikeState *strike);

UvoEBox measureMatrixBlock(UvoEToken &token, QPainter *painter, int x, const UvoEOptions *options,
                           UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles);
void paintMatrixBlock(UvoEToken &token, QPainter *painter, int x, int y, UvoEOptions *options,
                      UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles,
                      UvoEStrikeState *strike);

} // namespace UvoELayoutParts
