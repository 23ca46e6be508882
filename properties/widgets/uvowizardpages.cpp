/*
 * Builds wizard pages that ask a question and take the answer as a picked picture. The shared
 * constructor turns a table of choices into radio buttons and registers each under its field name,
 * and the derived pages supply just texts, icon size and table. Answers travel through QWizard's
 * fields in both directions, so setting a field to false has to uncheck a button, which
 * setPicked() makes possible. A factory function creates the pages in their running order.
 */
#include "properties/widgets/uvowizardpages.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "properties/widgets/propertypictures.h"

namespace {

// A picture button whose field can be set false: an exclusive radio button
// refuses to uncheck itself, so exclusivity is lifted while it does. The
// wizard's rerun shows the answers of the current page (a page matching no
// picture shows none checked), and its restart clears the pages again.
class UvoWizardPicture : public QRadioButton
{
    Q_OBJECT
    Q_PROPERTY(bool picked READ isChecked WRITE setPicked)
public:
    using QRadioButton::QRadioButton;
    // The write side of the "picked" property, reached when a wizard field is set. Checking a
    // button needs nothing special, as auto-exclusivity unchecks its siblings.
    void setPicked(bool on)
    {
        if (on || !isChecked()) {
            setChecked(on);
            return;
        }
        // A checked auto-exclusive button ignores setChecked(false). With the flag off the call
        // works and emits toggled(false); the saved flag is then put back so that the next pick
        // clears the others again.
        const bool exclusive = autoExclusive();
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(exclusive);
    }
};

} // namespace

UvoWizardQuestionPage::UvoWizardQuestionPage(const QString &title, const QString &question, int iconSize,
                                             std::initializer_list<Choice> choices)
{
    // The pictures must be registered before the icons look them up by path.
    uvoInitPropertyPictures();
    setTitle(title);
    // The buttons have no text, so the pale green background marks the picked picture clearly.
    setStyleSheet(QStringLiteral("QRadioButton::checked {background-color:rgb(220,255,220);}"));
    auto *box = new QVBoxLayout(this);
    auto *label = new QLabel(question, this);
    label->setWordWrap(true);
    box->addWidget(label);
    auto *grid = new QGridLayout;
    for (const Choice &choice : choices) {
        // The page as parent forms the exclusive group: auto-exclusive buttons with the same
        // parent allow one checked button. The grid does the placing and has no part in this.
        auto *button = new UvoWizardPicture(this);
        // The field name doubles as the object name, which is what button() searches for.
        button->setObjectName(QLatin1String(choice.field));
        button->setIcon(QIcon(QStringLiteral(":/Wizard/Resources/%1.png").arg(QLatin1String(choice.picture))));
        button->setIconSize(QSize(iconSize, iconSize));
        grid->addWidget(button, choice.row, choice.column);
        // Registering "picked" instead of the built-in "checked" routes setField() through
        // setPicked(). Field names are shared by the whole wizard, so they must differ between
        // pages as well. A name without a trailing asterisk is not mandatory, so Next stays
        // available with nothing picked.
        registerField(QLatin1String(choice.field), button, "picked", SIGNAL(toggled(bool)));
    }
    box->addLayout(grid);
}

QRadioButton *UvoWizardQuestionPage::button(const QString &field) const
{
    return findChild<QRadioButton *>(field);
}

UvoGWizardPageIntro::UvoGWizardPageIntro()
{
    setTitle(tr("Initial Preference Selection"));
    auto *box = new QVBoxLayout(this);
    // The order matters: the loop below treats the first two texts as rich text because they
    // contain <b> tags.
    const QString texts[3] = {
        tr("School systems are very varied and have different \"standards\".  All options presented in this wizard "
           "are used in one or more locations around the world.  The wizard will help you customize Uvo Graph so "
           "that it graphs exactly the way <b>YOU</b> need it to."),
        tr("Your choices will become your <b>default</b> settings.  You can always override your defaults for "
           "individual graphs."),
        tr("You can re-run this selection process from the Tools menu."),
    };
    for (int k = 0; k < 3; ++k) {
        auto *label = new QLabel(texts[k], this);
        label->setWordWrap(true);
        label->setTextFormat(k < 2 ? Qt::RichText : Qt::AutoText);
        box->addWidget(label);
    }
}

// Two opposite answers are two separate fields, and both are false until a picture is picked. A
// false "shadeAgree" therefore does not mean that "shadeNotAgree" is true; the same holds for the
// other pairs below.
UvoGWizardPageShading::UvoGWizardPageShading()
    : UvoWizardQuestionPage(tr("Inequation Shading"), tr("Which side should be shaded?"), 240,
                            {{"shadeAgree", "UvoGRegion1", 0, 0}, {"shadeNotAgree", "UvoGRegion2", 0, 1}})
{
}

UvoGWizardPageDomainJoin::UvoGWizardPageDomainJoin()
    : UvoWizardQuestionPage(tr("Piecewise Defined Functions"),
                            tr("Should I join domain end points on piecewise defined functions?"), 240,
                            {{"domainJoin", "UvoGDomainJoin1", 0, 0}, {"domainNotJoin", "UvoGDomainJoin2", 0, 1}})
{
}

// Three pictures of 160 pixels fill 480 across, as much as two of 240 on the other pages, so the
// pages stay about equally wide.
UvoGWizardPageDomainSize::UvoGWizardPageDomainSize()
    : UvoWizardQuestionPage(tr("Domains and Point Discontinuities"),
                            tr("What size should I draw domain marks and point discontinuities?"), 160,
                            {{"domainSize1", "UvoGDomainSize1", 0, 0},
                             {"domainSize2", "UvoGDomainSize2", 0, 1},
                             {"domainSize3", "UvoGDomainSize3", 0, 2}})
{
}

UvoGWizardPageOutOfRange::UvoGWizardPageOutOfRange()
    : UvoWizardQuestionPage(tr("Out of Range Arrows"),
                            tr("Should I add arrowheads to functions which leave the plane?"), 240,
                            {{"outOfRangeOn", "UvoGOutOfRange1", 0, 0}, {"outOfRangeOff", "UvoGOutOfRange2", 0, 1}})
{
}

UvoGWizardPageVerticalAsymptotes::UvoGWizardPageVerticalAsymptotes()
    : UvoWizardQuestionPage(tr("Vertical Asymptotes"), tr("Should I draw vertical asymptotes?"), 240,
                            {{"vertAsymptotesOn", "UvoGAsymptotes1", 0, 0},
                             {"vertAsymptotesOff", "UvoGAsymptotes2", 0, 1}})
{
}

// The picture numbers run against the answers here: On shows picture 2 and Off picture 1, while
// the vertical asymptotes page has On as 1.
UvoGWizardPageOtherAsymptotes::UvoGWizardPageOtherAsymptotes()
    : UvoWizardQuestionPage(tr("Horizontal and Oblique Asymptotes"),
                            tr("Should I detect and draw horizontal and oblique asymptotes by default?  Please note "
                               "that sometimes I might detect asymptotes erroneously"),
                            240,
                            {{"otherAsymptotesOn", "UvoGAsymptotesOther2", 0, 0},
                             {"otherAsymptotesOff", "UvoGAsymptotesOther1", 0, 1}})
{
}

UvoGWizardPageFeasibleRegion::UvoGWizardPageFeasibleRegion()
    : UvoWizardQuestionPage(tr("Systems of Inequations"),
                            tr("When drawing systems of inequations (for linear programming), should I graph "
                               "half-planes or just the feasible region?"),
                            240,
                            {{"feasibleRegionOn", "UvoGFeasible1", 0, 0}, {"feasibleRegionOff", "UvoGFeasible2", 0, 1}})
{
}

UvoAWizardPageArrows::UvoAWizardPageArrows()
    : UvoWizardQuestionPage(tr("Axis Arrows"), tr("Select the style of axis arrows you prefer"), 160,
                            {{"arrowsBoth", "UvoAArrows1", 0, 0},
                             {"arrowsPositive", "UvoAArrows2", 0, 1},
                             {"arrowsNone", "UvoAArrows3", 0, 2}})
{
}

// Off comes first on this page, unlike the other On/Off questions. Match answers by field name,
// not by position.
UvoAWizardPageGridEdge::UvoAWizardPageGridEdge()
    : UvoWizardQuestionPage(tr("Grid"), tr("Should I extend the grid to the edge of the plane?"), 240,
                            {{"gridEdgeOff", "UvoAGridEdge1", 0, 0}, {"gridEdgeOn", "UvoAGridEdge2", 0, 1}})
{
}

UvoAWizardPageOrigin::UvoAWizardPageOrigin()
    : UvoWizardQuestionPage(tr("Origin Marking"), tr("How do you prefer the origin to be marked?"), 160,
                            {{"origin1", "UvoAOrigin1", 0, 0},
                             {"origin2", "UvoAOrigin2", 0, 1},
                             {"origin3", "UvoAOrigin3", 0, 2}})
{
}

// Four choices in two rows of two, so the width is again 480 pixels. The first one is numbered 0
// and stands for no broken scales.
UvoAWizardPageBrokenScales::UvoAWizardPageBrokenScales()
    : UvoWizardQuestionPage(tr("Broken Scales"),
                            tr("Should I allow broken scales?  If so, how would you like them shown?"), 240,
                            {{"brokenNone", "UvoABrokenScales0", 0, 0},
                             {"broken1", "UvoABrokenScales1", 0, 1},
                             {"broken2", "UvoABrokenScales2", 1, 0},
                             {"broken3", "UvoABrokenScales3", 1, 1}})
{
}

// QWizard::addPage() numbers pages in the order they are added, so the order here sets the
// sequence when the list is added in turn. The caller owns the pages until a wizard takes them.
// Their fields become usable once the pages belong to a wizard.
QList<QWizardPage *> makeSetupWizardPages()
{
    return {new UvoGWizardPageIntro,
            new UvoGWizardPageShading,
            new UvoGWizardPageDomainJoin,
            new UvoGWizardPageDomainSize,
            new UvoGWizardPageOutOfRange,
            new UvoGWizardPageVerticalAsymptotes,
            new UvoGWizardPageOtherAsymptotes,
            new UvoGWizardPageFeasibleRegion,
            new UvoAWizardPageArrows,
            new UvoAWizardPageGridEdge,
            new UvoAWizardPageOrigin,
            new UvoAWizardPageBrokenScales};
}

#include "uvowizardpages.moc"
