/*
 * Assembles the translate page and redraws it from a single view state. The constructor builds the
 * app bar, a scrolling column of status, preview, error, results and guide, a floating credit
 * badge and the drawer, and re-emits child signals as the page's own. setState swaps in a new
 * state, and render compares it field by field with the previous one, updating only the parts
 * whose inputs changed. The first render passes everything, so every part starts in step with the
 * initial state.
 */
#include "pages/translate/translate_page_view.h"

#include "pages/translate/app_icon_button.h"
#include "pages/translate/credit_badge.h"
#include "pages/translate/guide_section.h"
#include "pages/translate/result_error_box.h"
#include "pages/translate/result_list.h"
#include "pages/translate/screenshot_preview.h"
#include "pages/translate/status_panel.h"
#include "l10n/app_localizations.h"
#include "theme/quelm_theme.h"

#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int headerHeight = 260;
constexpr int pagePadding = QuelmSpacing::lg;
constexpr int sectionSpacing = QuelmSpacing::xl;
constexpr int badgeMargin = QuelmSpacing::lg;

} // namespace

TranslatePageView::TranslatePageView(const QString& title, const TranslatePageViewState& initial,
                                     QWidget* parent)
    : QWidget(parent)
    , _state(initial)
    , _menuButton(new QuelmIconButton(quelmIcon(QuelmIconName::menu), QString()))
    , _appIcon(new AppIconButton)
    , _statusPanel(new StatusPanel)
    , _preview(new ScreenshotPreview(this))
    , _errorBox(new ResultErrorBox)
    , _resultList(new ResultList(this))
    , _guide(new GuideSection(this))
    , _creditBadge(new CreditBadge)
    , _drawer(nullptr)
{
    auto* frame = new QuelmScreenFrame(quelmAppBar(title, {_appIcon}), headerHeight);
    frame->appBar()->setLeading(_menuButton);
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // One key sequence feeds both the tooltip text and the shortcut below, so the two show the
    // same keys.
    const QKeySequence drawerKeys(Qt::CTRL | Qt::Key_M);
    _menuButton->setToolTip(texts.withShortcut(texts.openNavigationMenu(),
                                               drawerKeys.toString(QKeySequence::NativeText)));
    _menuButton->setAccessibleName(texts.openNavigationMenu());

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // Room at the bottom keeps the last card clear of the floating badge.
    column->setContentsMargins(pagePadding, QuelmSpacing::xs, pagePadding,
                               CreditBadge::badgeHeight + 2 * badgeMargin);
    column->setSpacing(sectionSpacing);
    column->addWidget(_statusPanel);
    column->addWidget(_preview->widget());
    column->addWidget(_errorBox);
    column->addWidget(_resultList->widget());
    column->addWidget(_guide->widget());
    column->addStretch(1);
    _scrollArea = frame->setScrollContent(content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    // The badge is a direct child of the page, outside the scroll area, so it floats over the
    // content; raise keeps it above the frame.
    _creditBadge->setParent(this);
    _creditBadge->raise();
    // Created after the frame and badge, the drawer stacks above them, and open raises it again.
    _drawer = new TranslateDrawer(this);

    connect(_menuButton, &QAbstractButton::clicked, _drawer, &TranslateDrawer::open);
    // The keys work while the page shows, and close the drawer again.
    connect(new QShortcut(drawerKeys, _menuButton), &QShortcut::activated, _drawer, [this] {
        if (_drawer->isOpen())
            _drawer->close();
        else
            _drawer->open();
    });
    connect(_appIcon, &QAbstractButton::clicked, this, &TranslatePageView::aboutRequested);
    connect(_creditBadge, &QAbstractButton::clicked, this, &TranslatePageView::profileRequested);
    connect(_guide, &GuideSection::learnRequested, this, &TranslatePageView::learnRequested);
    connect(_resultList, &ResultList::speakRequested, this, &TranslatePageView::speakRequested);
    connect(_resultList, &ResultList::saveRequested, this, &TranslatePageView::saveRequested);
    connect(_resultList, &ResultList::splitRequested, this, &TranslatePageView::splitRequested);
    connect(_drawer, &TranslateDrawer::entryChosen, this, &TranslatePageView::drawerEntryChosen);

    // Passing the initial state as the previous one, with everything set, makes every part render
    // once.
    render(_state, true);
}

void TranslatePageView::setState(const TranslatePageViewState& state)
{
    // An equal state returns early, so repeated identical updates do no work.
    if (state == _state)
        return;
    // std::exchange stores the new state and keeps the old one for render to compare against.
    const TranslatePageViewState previous = std::exchange(_state, state);
    render(previous, false);
}

void TranslatePageView::render(const TranslatePageViewState& previous, bool everything)
{
    // changed takes a pointer to a member, so each check reads the same field from the old and the
    // new state, using only operator==.
    const auto changed = [&](auto member) {
        return everything || !(previous.*member == _state.*member);
    };
    using State = TranslatePageViewState;
    // A captured path that is present but empty still counts as captured: it hides the start hint
    // and the guide but shows no preview.
    const bool hasCapturedImage = _state.capturedImagePath.has_value();

    if (changed(&State::statusText) || changed(&State::statusTone))
        _statusPanel->setStatus(_state.statusText, _state.statusTone);
    if (changed(&State::screenshotHotKeyLabel) || changed(&State::capturedImagePath)
        || changed(&State::hotKeysOff))
        _statusPanel->setStartHint(_state.screenshotHotKeyLabel,
                                   !hasCapturedImage && !_state.hotKeysOff);

    if (changed(&State::capturedImagePath)) {
        const bool showsPreview = hasCapturedImage && !_state.capturedImagePath->isEmpty();
        _preview->setImagePath(showsPreview ? *_state.capturedImagePath : QString());
        _preview->widget()->setVisible(showsPreview);
    }

    // Split states first, so cards made below start in the right state.
    if (changed(&State::phrasesBeingSplit) || changed(&State::phrasesAlreadySplit))
        _resultList->setSplitStates(_state.phrasesBeingSplit, _state.phrasesAlreadySplit);
    if (changed(&State::result) || changed(&State::addedWords) || changed(&State::market)
        || changed(&State::phoneticScheme))
        renderResult();

    // Guide visibility is recomputed on every render, since it depends on the result and the tone
    // as well as the path.
    _guide->widget()->setVisible(!hasCapturedImage && !_state.result
                                 && _state.statusTone != StatusTone::busy);
    if (changed(&State::market) || changed(&State::screenshotHotKeyLabel)
        || changed(&State::clipboardHotKeyLabel))
        _guide->setContent(_state.market, _state.screenshotHotKeyLabel,
                           _state.clipboardHotKeyLabel);

    if (changed(&State::creditBalanceText) || changed(&State::planName)) {
        _creditBadge->setCredits(_state.creditBalanceText, _state.planName);
        // New text can change the badge's size hint, so it is placed again against the bottom
        // right.
        placeCreditBadge();
    }
    // This is recomputed every time from sign-in and the selected tab; only tab 0 shows the badge.
    _creditBadge->setVisible(_state.signedIn && _state.selectedTabIndex == 0);

    if (changed(&State::signedIn))
        _drawer->setSignedIn(_state.signedIn);
    if (changed(&State::market))
        _drawer->setAppName(MarketConfig::appFullName(_state.market));
}

void TranslatePageView::renderResult()
{
    // A result that does not qualify for cards shows its message in the error box instead, and no
    // result shows neither.
    const bool showsCards = _state.result && showsWordCards(*_state.result);
    const bool showsError = _state.result && !showsCards;
    // Cards of a result that is gone are dropped rather than kept hidden; the list is hidden
    // first, so they leave without a layout pass and a repaint each.
    if (!showsCards)
        _resultList->widget()->hide();
    // Empty groups drop the old cards even though the list is already hidden.
    _resultList->setWords(showsCards ? groupResultWords(_state.result->words, _state.addedWords,
                                                        _state.market)
                                     : WordGroups{},
                          _state.phoneticScheme);
    _resultList->widget()->setVisible(showsCards);
    if (showsError)
        _errorBox->setMessage(_state.result->message);
    _errorBox->setVisible(showsError);
}

void TranslatePageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The badge keeps its margin from the bottom-right corner as the page resizes.
    placeCreditBadge();
}

void TranslatePageView::placeCreditBadge()
{
    const QSize size = _creditBadge->sizeHint();
    _creditBadge->setGeometry(width() - badgeMargin - size.width(),
                              height() - badgeMargin - size.height(), size.width(),
                              size.height());
}
