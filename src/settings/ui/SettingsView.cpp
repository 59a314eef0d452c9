#include "settings/ui/SettingsView.h"

#include "settings/AppSettings.h"
#include "settings/SettingsNavigation.h"
#include "settings/ui/SettingsInk.h"
#include "settings/ui/SettingsTabBar.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tovanel {

namespace {

// The footer: the version line at the leading edge, 38 high, under a hairline.
class SettingsFooter final : public QWidget {
public:
    explicit SettingsFooter(QLabel* label, QWidget* parent)
        : QWidget(parent)
    {
        setFixedHeight(38);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 0, 16, 0);
        row->setSpacing(16);
        row->addWidget(label);
        row->addStretch(1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRectF(0, 0, width(), 1), ViewEnvironment::of(this).resolve(SettingsInk::hairline()));
    }
};

std::optional<QString> nonEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

SettingsView::SettingsView(
    AppSettings& settings, SettingsNavigation& navigation, QList<SettingsTabPage> pages, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_navigation(navigation)
    , m_pages(std::move(pages))
    , m_scroll(new QScrollArea(this))
    , m_footer(new QLabel(versionLine(), this))
{
    setObjectName(QStringLiteral("settings.root"));
    QList<SettingsTab> tabs;
    for (const SettingsTabPage& page : m_pages)
        tabs.append(page.tab);
    m_tabBar = new SettingsTabBar(
        tabs, [this] { return m_shown; }, [this](SettingsTab tab) { m_navigation.setTab(tab); }, this);

    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a Tab stop of its own, which would show nothing: Tab goes from control to control, and the area scrolls
    // the focused one into view.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    OverlayScrollIndicator::install(m_scroll);

    m_footer->setObjectName(QStringLiteral("settings.version"));
    m_footer->setTextFormat(Qt::PlainText);
    m_footer->setFont(uiFont(11));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_tabBar);
    column->addWidget(m_scroll, 1);
    column->addWidget(new SettingsFooter(m_footer, this));

    applyEnvironment();
    connect(&m_settings, &AppSettings::accentHexChanged, this, &SettingsView::applyEnvironment);
    connect(&m_settings, &AppSettings::themeIDChanged, this, &SettingsView::applyEnvironment);
    connect(&m_settings, &AppSettings::reduceTransparencyChanged, this, qOverload<>(&QWidget::update));
    connect(&m_navigation, &SettingsNavigation::tabChanged, this, &SettingsView::showSelectedTab);
    showSelectedTab();
}

QWidget* SettingsView::tabView() const
{
    return m_scroll->widget();
}

QString SettingsView::versionLine()
{
    const auto version = settingsVersionString(nonEmpty(QCoreApplication::applicationVersion()),
        nonEmpty(QCoreApplication::instance() ? qApp->property("buildNumber").toString() : QString()));
    return QCoreApplication::translate("SettingsView", "Tovanel %1", "Settings footer: the application's version")
        .arg(version);
}

void SettingsView::showSelectedTab()
{
    if (m_pages.isEmpty())
        return;
    const SettingsTab wanted = m_navigation.tab();
    const SettingsTabPage* page = &m_pages.first();
    for (const SettingsTabPage& candidate : m_pages) {
        if (candidate.tab == wanted)
            page = &candidate;
    }
    const bool changed = page->tab != m_shown || !m_scroll->widget();
    m_shown = page->tab;
    m_tabBar->selectionChanged();
    if (!changed)
        return;
    QWidget* view = page->build ? page->build() : new QWidget;
    // The old tab's view goes with all its state; the new one starts at the top. The area fills its view's
    // background when it takes it: the backdrop shows through instead.
    m_scroll->setWidget(view);
    view->setAutoFillBackground(false);
    // Its height is the one its width calls for: the minimum heights of wrapping texts, worked out for a narrow
    // width, would leave empty room below the last card.
    view->setSizePolicy(view->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    m_scroll->verticalScrollBar()->setValue(0);
    // The view was made before it had a window: it reads the window's environment now.
    notifyEnvironmentChanged(view);
}

void SettingsView::applyEnvironment()
{
    AppSettings* settings = &m_settings;
    ViewEnvironment::setOverride(this, [settings](ViewEnvironment& environment) {
        environment.accent = settings->accentPalette();
        environment.theme = ThemeTokens::resolve(settings->themeID(), environment.colorScheme);
    });
    recolorFooter();
}

void SettingsView::recolorFooter()
{
    QPalette palette = m_footer->palette();
    palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(SettingsInk::faint()));
    m_footer->setPalette(palette);
}

bool SettingsView::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        recolorFooter();
    return QWidget::event(event);
}

void SettingsView::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    const bool dark = environment.colorScheme == ColorScheme::dark;
    QPainter painter(this);
    // The window is opaque: the solid backdrop, or, when transparency is allowed, the tint at 0.86 and the light
    // gradient over it in place of the blurred desktop.
    painter.fillRect(rect(), environment.resolve(SettingsInk::backdropSolid()));
    if (m_settings.reduceTransparency())
        return;
    const QColor tint = environment.resolve(SettingsInk::backdropTint());
    painter.fillRect(rect(), colorAt(tint, tint.alphaF() * 0.86));
    QLinearGradient gradient(0, 0, 0, height() / 2.0);
    gradient.setColorAt(0, colorAt(Qt::white, dark ? 0.06 : 0.18));
    gradient.setColorAt(1, colorAt(Qt::white, 0));
    painter.fillRect(QRectF(0, 0, width(), height() / 2.0), gradient);
}

} // namespace tovanel
