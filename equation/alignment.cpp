// Alignment of consecutive equation lines at their relation symbols: the
// lines receive invisible pad tokens (TK_ALIGN) of computed widths so that
// their relations stand in one column.
#include "equation/uvoeengine.h"

namespace {

// Whether the token is an alignment symbol, and whether it is an equality.
bool classify(const UvoEToken *t, bool *equality)
{
    // Empty text gives code 0, which matches none of the codes below. The equality flag is written
    // only together with a true result, so callers must test the result first.
    const QChar ch = t->text.isEmpty() ? QChar() : t->text.at(0);
    const int code = ch.unicode();
    switch (t->kind) {
    case TK_SYMBOL:
    case TK_LOGIC:
        if (code == 8756) {
            *equality = false;
            return true;
        }
        return false;
    case TK_RELATION:
        if (code == 8773 || code == 8776 || code == 8800 || code == 8801 || code == 8804
            || code == 8805) {
            *equality = true;
            return true;
        }
        if (code == 8594 || code == 8658 || code == 8660) {
            *equality = false;
            return true;
        }
        return false;
    case TK_EQUALS:
    case TK_GREATER:
    case TK_LESS:
        *equality = true;
        return true;
    default:
        return false;
    }
}

bool isBlank(const UvoEToken *t)
{
    return t->kind == TK_SPACE || t->kind == TK_HARDSPACE;
}

// First index after `from` whose token is not a space; -1 when none.
int nextVisible(const UvoETokenList &list, int from)
{
    for (int i = from + 1; i < list.count(); ++i) {
        if (!isBlank(list.at(i)))
            return i;
    }
    return -1;
}

bool hasLead(const UvoEEngine *e)
{
    return e->leadingPoint.index != -1;
}

bool hasRelation(const UvoEEngine *e)
{
    return e->relationPoint.index != -1;
}

} // namespace

void UvoEEngine::removeAlignmentMarks()
{
    // Going backwards keeps the indices still to be visited valid after a removal.
    for (int i = root.count() - 1; i >= 0; --i) {
        if (root.at(i)->kind == TK_ALIGN)
            root.tokens.removeAt(i);
    }
}

void UvoEEngine::insertAlignmentMark(int index, int width)
{
    // An index equal to the count is refused too, so a pad never becomes the last token. A
    // relation that ends its line therefore gets no pad after it.
    if (index < 0 || index >= root.count())
        return;
    UvoEToken *pad = factory.create(TK_ALIGN);
    pad->aux = width;
    root.tokens.insert(index, pad);
}

// Measures one line and clears its pads. The x positions must be set first, as every gap below is
// a difference between them.
void UvoEEngine::findAlignmentPoints()
{
    leadingPoint = UvoEAlignPoint();
    relationPoint = UvoEAlignPoint();
    leadWidthPad = leadGapPad = leftPad = beforePad = afterPad = 0;
    root.setTokenPositions();
    if (root.isEmpty())
        return;

    bool equality = false;
    // Only token 0 can be the leading symbol, and the relation is the first match from token 1 on.
    // In "= a = b" the first sign leads and the second is the relation.
    if (classify(root.at(0), &equality)) {
        leadingPoint = root.at(0)->alignmentEntry(0);
        leadingPoint.isEquality = equality;
    }
    for (int i = 1; i < root.count(); ++i) {
        if (classify(root.at(i), &equality)) {
            relationPoint = root.at(i)->alignmentEntry(i);
            relationPoint.isEquality = equality;
            break;
        }
    }

    if (leadingPoint.index != -1) {
        const UvoEToken *t0 = root.at(0);
        const int x0 = t0->xInList + t0->box.width;
        // Spaces count as part of the gap: a symbol ending at x 12 with the next visible token at
        // x 20 has a gapAfter of 8. If only spaces follow, the fields for the next token keep
        // their initial values.
        const int next = nextVisible(root, 0);
        if (root.count() == 1) {
            // With nothing behind the symbol, the next index is one past the end and the gap is
            // zero.
            leadingPoint.nextIndex = 1;
            leadingPoint.nextX = x0;
            leadingPoint.gapAfter = 0;
        } else if (next != -1) {
            leadingPoint.nextIndex = next;
            leadingPoint.nextX = root.at(next)->xInList;
            leadingPoint.gapAfter = leadingPoint.nextX - x0;
        }
    }

    const int r = relationPoint.index;
    if (r != -1) {
        const int next = nextVisible(root, r);
        if (next != -1) {
            relationPoint.nextIndex = next;
            relationPoint.nextX = root.at(next)->xInList;
            relationPoint.gapAfter = relationPoint.nextX - (relationPoint.x + relationPoint.width);
        }
        // The search started at 1, so r - 1 is a valid index. Spaces are not skipped on this side;
        // one standing before the relation counts into leftWidth and not into gapBefore.
        const UvoEToken *prev = root.at(r - 1);
        relationPoint.prevIndex = r - 1;
        relationPoint.prevEnd = prev->xInList + prev->box.width;
        relationPoint.gapBefore = relationPoint.x - relationPoint.prevEnd;
        // The leading symbol has a column of its own and is left out here: with nextX 20 and
        // prevEnd 50, the left side is 30 wide.
        relationPoint.leftWidth = leadingPoint.index == -1
            ? relationPoint.prevEnd
            : relationPoint.prevEnd - leadingPoint.nextX;
        // The left pad goes in front of the left side but behind a leading symbol, which stays
        // where it is.
        relationPoint.padIndex = leadingPoint.index != -1 ? 1 : 0;
    }
}

// Each column takes the largest value found in any line, and every line is padded by what it falls
// short. findAlignmentPoints() must have run on all lines before, since it supplies the measures
// and zeroes the pads.
void computeAlignmentColumns(const QList<UvoEEngine *> &lines)
{
    if (lines.isEmpty())
        return;
    UvoEEngine *first = lines.first();
    const int a = first->leadingPoint.index;
    const int b = first->relationPoint.index;

    bool someLead = false, someRelate = false;
    for (int i = 1; i < lines.size(); ++i) {
        // Lines with an empty source have no say in which columns exist.
        if (lines.at(i)->source.isEmpty())
            continue;
        someLead = someLead || hasLead(lines.at(i));
        someRelate = someRelate || hasRelation(lines.at(i));
    }

    // Continuation lines that begin with a relation stand under the first
    // line's relation.
    if (a == -1 && someLead && b != -1 && !someRelate) {
        for (int i = 1; i < lines.size(); ++i) {
            UvoEEngine *e = lines.at(i);
            if (hasLead(e) && !hasRelation(e)) {
                e->relationPoint = e->leadingPoint;
                e->relationPoint.padIndex = 0;
                // Nothing stands left of a relation that opens its line.
                e->relationPoint.prevEnd = 0;
                e->relationPoint.gapBefore = 0;
                e->relationPoint.leftWidth = 0;
                // Clearing the leading point keeps the symbol from also claiming a leading column.
                e->leadingPoint = UvoEAlignPoint();
            }
        }
        someLead = false;
        someRelate = true;
    }

    int c = 0, d = 0;
    // c becomes the widest leading symbol and d the largest gap after one; both stay 0 when no
    // line has such a symbol.
    if (!(a == -1 && !someLead)) {
        for (const UvoEEngine *e : lines) {
            if (!hasLead(e))
                continue;
            c = qMax(c, e->leadingPoint.width);
            d = qMax(d, e->leadingPoint.gapAfter);
        }
    }

    int eWidth = 0, f = 0, g = 0;
    if (!(b == -1 && !someRelate)) {
        for (const UvoEEngine *e : lines) {
            if (!hasRelation(e))
                continue;
            eWidth = qMax(eWidth, e->relationPoint.leftWidth);
            g = qMax(g, e->relationPoint.gapAfter);
            f = qMax(f, e->relationPoint.gapBefore);
        }
        for (UvoEEngine *e : lines) {
            if (!hasRelation(e))
                continue;
            // Gaps of 4 and 10 after the relation give pads of 6 and 0, so the right sides start
            // at the same x.
            if (g > 0)
                e->afterPad = g - e->relationPoint.gapAfter;
            if (f > 0)
                e->beforePad = f - e->relationPoint.gapBefore;
        }
    }

    if (c > 0) {
        for (UvoEEngine *e : lines) {
            if (hasLead(e)) {
                e->leadWidthPad = c - e->leadingPoint.width;
                e->leadGapPad = d - e->leadingPoint.gapAfter;
            } else {
                // A line without a leading symbol is moved by the whole column. With c 12 and d 8
                // it gets 12 and 8, while a line whose symbol is 9 wide with gap 8 gets 3 and 0.
                e->leadWidthPad = c;
                e->leadGapPad = d;
            }
        }
    }

    if (eWidth > 0) {
        for (UvoEEngine *e : lines) {
            // Left widths of 30 and 45 give pads of 15 and 0, which brings the relations under
            // each other.
            if (hasRelation(e))
                e->leftPad = eWidth - e->relationPoint.leftWidth;
        }
    }
}

void alignEquationLines(UvoEAlignLines &lines)
{
    if (lines.lines.size() < 2)
        return;
    // Old pads go before measuring, or their widths would count as content and grow with each
    // call. All lines must be measured before the columns are computed.
    for (UvoEEngine *e : std::as_const(lines.lines)) {
        e->removeAlignmentMarks();
        e->findAlignmentPoints();
    }
    computeAlignmentColumns(lines.lines);
    for (UvoEEngine *e : std::as_const(lines.lines)) {
        lines.largestLeftPad = qMax(lines.largestLeftPad, e->leftPad);
        if (hasRelation(e)) {
            const int r = e->relationPoint.index;
            // Inserting from right to left keeps the smaller indices valid. For "x = 2" with r =
            // 1, the pads go in at 2, 1 and 0, giving left pad, x, before pad, =, after pad, 2.
            e->insertAlignmentMark(r + 1, e->afterPad);
            e->insertAlignmentMark(r, e->beforePad);
            e->insertAlignmentMark(e->relationPoint.padIndex, e->leftPad);
        }
        if (!hasLead(e) && !e->root.isEmpty()) {
            // Both pads use the same index, so the one inserted last stands first: width pad, then
            // gap pad.
            e->insertAlignmentMark(0, e->leadGapPad);
            e->insertAlignmentMark(0, e->leadWidthPad);
        } else if (hasLead(e) && e->root.count() > 1) {
            e->insertAlignmentMark(1, e->leadGapPad);
            e->insertAlignmentMark(1, e->leadWidthPad);
        }
    }
    // Inserted pads shift the tokens behind them, so the positions used for measuring no longer
    // hold and every line needs a new layout.
    for (UvoEEngine *e : std::as_const(lines.lines)) {
        e->root.markForLayout();
        e->layoutDirty = true;
    }
}
