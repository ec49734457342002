#pragma once

#include "pages/translate/translate_drawer.h"
#include "pages/translate/translate_page_view_state.h"

#include <QWidget>

class AppIconButton;
class CreditBadge;
class GuideSection;
class QAbstractButton;
class QScrollArea;
class ResultErrorBox;
class ResultList;
class ScreenshotPreview;
class StatusPanel;

// What the translate page shows: the app bar with the drawer's menu button and the app icon,
// the status panel, the screenshot preview, the result (word cards or an error box), the
// guide, the floating credit badge and the side drawer. It draws a TranslatePageViewState and
// reports what the user asks for; the page's logic does the rest. Setting a state updates
// only the parts whose data changed, so word cards survive status changes and scrolling stays
// where it is.
class TranslatePageView : public QWidget {
    Q_OBJECT

public:
    // Starts out drawing `initial`, so nothing is built twice.
    explicit TranslatePageView(const QString& title, const TranslatePageViewState& initial = {},
                               QWidget* parent = nullptr);

    void setState(const TranslatePageViewState& state);
    const TranslatePageViewState& state() const { return _state; }

    StatusPanel* statusPanel() const { return _statusPanel; }
    ScreenshotPreview* screenshotPreview() const { return _preview; }
    ResultErrorBox* errorBox() const { return _errorBox; }
    ResultList* resultList() const { return _resultList; }
    GuideSection* guideSection() const { return _guide; }
    CreditBadge* creditBadge() const { return _creditBadge; }
    TranslateDrawer* drawer() const { return _drawer; }
    QAbstractButton* menuButton() const { return _menuButton; }
    AppIconButton* appIconButton() const { return _appIcon; }
    QScrollArea* scrollArea() const { return _scrollArea; }

signals:
    void speakRequested(const QString& original);
    void saveRequested(const WordViewModel& word);
    void splitRequested(const WordViewModel& word);
    // The CN market's learning guide card was tapped.
    void learnRequested();
    // The credit badge was clicked.
    void profileRequested();
    // The app icon was clicked.
    void aboutRequested();
    // A drawer entry was chosen; the drawer has already started closing.
    void drawerEntryChosen(DrawerEntry entry);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render(const TranslatePageViewState& previous, bool everything);
    void renderResult();
    void placeCreditBadge();

    TranslatePageViewState _state;
    QAbstractButton* _menuButton;
    AppIconButton* _appIcon;
    StatusPanel* _statusPanel;
    ScreenshotPreview* _preview;
    ResultErrorBox* _errorBox;
    ResultList* _resultList;
    GuideSection* _guide;
    QScrollArea* _scrollArea = nullptr;
    CreditBadge* _creditBadge;
    TranslateDrawer* _drawer;
};
