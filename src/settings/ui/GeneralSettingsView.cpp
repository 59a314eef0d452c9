#include "settings/ui/GeneralSettingsView.h"

#include "core/WebSearch.h"
#include "settings/AppSettings.h"
#include "settings/GeneralSettingsRules.h"
#include "settings/LaunchAtLoginNote.h"
#include "settings/RawValueEnum.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsInk.h"
#include "settings/ui/SettingsPicker.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/SettingsSmallButton.h"
#include "settings/ui/ShowAtCard.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SegmentedControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tovanel {

namespace {

template<typename E> QList<SegmentOption> segmentOptions(const QList<std::pair<E, QString>>& options)
{
    QList<SegmentOption> result;
    for (const auto& [value, label] : options)
        result.append({QVariant(static_cast<int>(value)), label});
    return result;
}

template<typename E> SegmentBinding segmentBinding(std::function<E()> read, std::function<void(E)> write)
{
    return SegmentBinding {
        [read] { return QVariant(static_cast<int>(read())); },
        [write](const QVariant& value) { write(static_cast<E>(value.toInt())); },
    };
}

// The control at its design width, or wider when its choices need it (SegmentedControl).
SegmentedControl* preferredWidth(SegmentedControl* control, int width)
{
    control->setPreferredWidth(width);
    return control;
}

// The position chooser heading the "Launch behavior" card: its label over the three cards.
class PositionChooser final : public QWidget {
public:
    PositionChooser(const QString& title, QList<ShowAtCard*> cards, QWidget* parent)
        : QWidget(parent)
        , m_label(new QLabel(title, this))
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(10);
        m_label->setTextFormat(Qt::PlainText);
        m_label->setFont(uiFont(13));
        column->addWidget(m_label);
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        for (ShowAtCard* card : cards)
            row->addWidget(card, 1);
        column->addLayout(row);
        restyle();
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == EnvironmentChangeEvent::eventType())
            restyle();
        return QWidget::event(event);
    }

private:
    void restyle()
    {
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(SettingsInk::primary()));
        m_label->setPalette(palette);
    }
    QLabel* m_label;
};

} // namespace

GeneralSettingsView::GeneralSettingsView(AppSettings& settings, GeneralSettingsServices services, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("settings.general"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new SettingsPage(this);
    layout->addWidget(page);
    page->addSection(buildClipboard());
    page->addSection(buildAppearance());
    page->addSection(buildLaunchBehavior());
    page->addSection(buildLanguage());
}

SettingRow* GeneralSettingsView::row(const QString& title) const
{
    for (SettingRow* candidate : findChildren<SettingRow*>()) {
        if (candidate->title() == title)
            return candidate;
    }
    return nullptr;
}

TovanelToggle* GeneralSettingsView::toggle(bool (AppSettings::*read)() const, void (AppSettings::*write)(bool),
    void (AppSettings::*changed)(), const QString& name)
{
    AppSettings* settings = &m_settings;
    auto* control = new TovanelToggle(ToggleBinding {
        [settings, read] { return (settings->*read)(); },
        [settings, write](bool value) { (settings->*write)(value); },
    });
    if (!name.isEmpty())
        control->setObjectName(name);
    connect(settings, changed, control, &TovanelToggle::valueChanged);
    return control;
}

QWidget* GeneralSettingsView::buildClipboard()
{
    //: General settings: section title
    auto* section = new SettingsSection(tr("Clipboard"));
    m_captureRow = new SettingRow(
        //: General settings: row title of the capture switch
        tr("Capture clipboard history"), QString(),
        toggle(&AppSettings::captureEnabled, &AppSettings::setCaptureEnabled, &AppSettings::captureEnabledChanged,
            QStringLiteral("settings.captureEnabledToggle")));
    section->addRow(m_captureRow);
    section->addRow(new SettingRow(
        //: General settings: row title of the copy sound switch
        tr("Play sound when copying"),
        //: General settings: subtitle of the copy sound switch
        tr("Play a subtle confirmation when Tovanel detects a new copy."),
        toggle(&AppSettings::playSoundWhenCopying, &AppSettings::setPlaySoundWhenCopying,
            &AppSettings::playSoundWhenCopyingChanged, QStringLiteral("settings.playSoundWhenCopyingToggle"))));
    section->addRow(new SettingRow(
        //: General settings: row title of the switch that makes Return copy the clip instead of pasting it
        tr("↵ copies instead of pasting"), std::nullopt,
        toggle(&AppSettings::enterCopiesInsteadOfPastes, &AppSettings::setEnterCopiesInsteadOfPastes,
            &AppSettings::enterCopiesInsteadOfPastesChanged, QStringLiteral("settings.enterCopiesToggle"))));

    AppSettings* settings = &m_settings;
    auto* engines = new SettingsPicker(
        {
            {static_cast<int>(WebSearchEngine::Google), QStringLiteral("Google")},
            {static_cast<int>(WebSearchEngine::DuckDuckGo), QStringLiteral("DuckDuckGo")},
            {static_cast<int>(WebSearchEngine::Bing), QStringLiteral("Bing")},
            //: General settings: web search engine choice that turns web search off
            {static_cast<int>(WebSearchEngine::Off), tr("Off"), true},
        },
        [settings] { return QVariant(static_cast<int>(settings->webSearchEngine())); },
        [settings](
            const QVariant& value) { settings->setWebSearchEngine(static_cast<WebSearchEngine>(value.toInt())); },
        160);
    engines->setObjectName(QStringLiteral("settings.webSearchEnginePicker"));
    connect(settings, &AppSettings::webSearchEngineChanged, engines, &SettingsPicker::selectionChanged);
    m_webSearchRow = new SettingRow(
        //: General settings: row title of the web search engine picker
        tr("Search the web with"), QString(), engines);
    section->addRow(m_webSearchRow);
    updateCaptureSubtitle();
    updateWebSearchSubtitle();
    connect(settings, &AppSettings::captureEnabledChanged, this, &GeneralSettingsView::updateCaptureSubtitle);
    connect(settings, &AppSettings::popupBindingsChanged, this, &GeneralSettingsView::updateWebSearchSubtitle);
    return section;
}

QWidget* GeneralSettingsView::buildAppearance()
{
    AppSettings* settings = &m_settings;
    //: General settings: section title
    auto* section = new SettingsSection(tr("Appearance"));

    auto* theme = new SegmentedControl(segmentOptions<AppTheme>({
                                           //: General settings: appearance option that follows the desktop
                                           {AppTheme::system, tr("System")},
                                           //: General settings: appearance option
                                           {AppTheme::light, tr("Light")},
                                           //: General settings: appearance option
                                           {AppTheme::dark, tr("Dark")},
                                       }),
        segmentBinding<AppTheme>(
            [settings] { return settings->theme(); }, [settings](AppTheme value) { settings->setTheme(value); }));
    connect(settings, &AppSettings::themeChanged, theme, &SegmentedControl::selectionChanged);
    section->addRow(new SettingRow(
        //: General settings: row title of the light/dark choice
        tr("Appearance"),
        //: General settings: subtitle of the light/dark choice
        tr("Match the system, or lock to light or dark."), preferredWidth(theme, 200)));

    QList<PickerEntry> themes;
    for (const auto& [id, raw] : RawValueCases<ThemeID>::cases)
        themes.append({static_cast<int>(id), GeneralSettingsRules::themeEntry(id)});
    auto* themePicker = new SettingsPicker(
        themes, [settings] { return QVariant(static_cast<int>(settings->themeID())); },
        [settings](const QVariant& value) { settings->setThemeID(static_cast<ThemeID>(value.toInt())); }, 200);
    themePicker->setObjectName(QStringLiteral("settings.themePicker"));
    connect(settings, &AppSettings::themeIDChanged, themePicker, &SettingsPicker::selectionChanged);
    section->addRow(new SettingRow(
        //: General settings: row title of the colour theme picker
        tr("Theme"),
        //: General settings: subtitle of the colour theme picker
        tr("The color palette used across Tovanel."), themePicker));

    auto* size = new SegmentedControl(segmentOptions<InterfaceSize>({
                                          //: General settings: interface size option
                                          {InterfaceSize::compact, tr("Compact")},
                                          //: General settings: interface size option
                                          {InterfaceSize::standard, tr("Standard")},
                                          //: General settings: interface size option
                                          {InterfaceSize::large, tr("Large")},
                                      }),
        segmentBinding<InterfaceSize>([settings] { return settings->interfaceSize(); },
            [settings](InterfaceSize value) { settings->setInterfaceSize(value); }));
    connect(settings, &AppSettings::interfaceSizeChanged, size, &SegmentedControl::selectionChanged);
    section->addRow(new SettingRow(
        //: General settings: row title of the interface size choice
        tr("Interface size"),
        //: General settings: subtitle of the interface size choice
        tr("Scale the popup’s text and rows up or down."), preferredWidth(size, 220)));

    auto* weight = new SegmentedControl(segmentOptions<ListTextWeight>({
                                            //: General settings: list text weight option for the boldest titles
                                            {ListTextWeight::standard, tr("Bold")},
                                            //: General settings: list text weight option
                                            {ListTextWeight::lighter, tr("Medium")},
                                            //: General settings: list text weight option for the lightest titles
                                            {ListTextWeight::lightest, tr("Regular")},
                                        }),
        segmentBinding<ListTextWeight>([settings] { return settings->listTextWeight(); },
            [settings](ListTextWeight value) { settings->setListTextWeight(value); }));
    weight->setObjectName(QStringLiteral("settings.listTextWeight"));
    connect(settings, &AppSettings::listTextWeightChanged, weight, &SegmentedControl::selectionChanged);
    section->addRow(new SettingRow(
        //: General settings: row title of the clip title weight choice
        tr("List text boldness"),
        //: General settings: subtitle of the clip title weight choice
        tr("How bold clip titles appear in the popup."), preferredWidth(weight, 220)));

    //: General settings: button that restores the popup's default size and position
    auto* reset = new SettingsSmallButton(tr("Reset to default"));
    reset->setObjectName(QStringLiteral("settings.windowLayoutReset"));
    connect(reset, &QAbstractButton::clicked, settings, &AppSettings::resetPopupLayout);
    section->addRow(new SettingRow(
        //: General settings: row title of the popup layout reset
        tr("Window size and position"),
        //: General settings: subtitle of the popup layout reset
        tr("Drag the edges to resize, the search bar to move. Tovanel remembers both."), reset));

    section->addRow(new SettingRow(
        //: General settings: row title of the solid backgrounds switch
        tr("Reduce transparency"),
        //: General settings: subtitle of the solid backgrounds switch
        tr("Use solid surfaces instead of frosted glass."),
        toggle(&AppSettings::reduceTransparency, &AppSettings::setReduceTransparency,
            &AppSettings::reduceTransparencyChanged)));
    section->addRow(new SettingRow(
        //: General settings: row title of the side preview switch
        tr("Show side preview"),
        //: General settings: subtitle of the side preview switch
        tr("Float a preview of the highlighted clip beside the list. → still opens the details page."),
        toggle(&AppSettings::sidePreviewEnabled, &AppSettings::setSidePreviewEnabled,
            &AppSettings::sidePreviewEnabledChanged)));
    section->addRow(new SettingRow(
        //: General settings: row title of the grid view switch
        tr("Grid view for images, files & colors"),
        //: General settings: subtitle of the grid view switch
        tr("Show these types as a grid of tiles when filtered. Also togglable from the filter bar."),
        toggle(&AppSettings::gridViewEnabled, &AppSettings::setGridViewEnabled, &AppSettings::gridViewEnabledChanged)));
    section->addRow(new SettingRow(
        //: General settings: row title of the larger thumbnails switch
        tr("Larger thumbnails"),
        //: General settings: subtitle of the larger thumbnails switch
        tr("Give image and previewable file rows a larger preview when shown as a list."),
        toggle(&AppSettings::largeImageThumbnailsInAllTypes, &AppSettings::setLargeImageThumbnailsInAllTypes,
            &AppSettings::largeImageThumbnailsInAllTypesChanged,
            QStringLiteral("settings.largeImageThumbnailsToggle"))));
    section->addRow(new SettingRow(
        //: General settings: row title of the type icons switch
        tr("Hide type icons"),
        //: General settings: subtitle of the type icons switch
        tr("Remove the small icon from text, link, and code clips."),
        toggle(&AppSettings::hideTypeIcons, &AppSettings::setHideTypeIcons, &AppSettings::hideTypeIconsChanged,
            QStringLiteral("settings.typeIconsToggle"))));
    section->addRow(new SettingRow(
        //: General settings: row title of the collection markers switch
        tr("Show collection markers"),
        //: General settings: subtitle of the collection markers switch
        tr("Tints each clip's top-left corner with its collection's color."),
        toggle(&AppSettings::showCollectionMarkers, &AppSettings::setShowCollectionMarkers,
            &AppSettings::showCollectionMarkersChanged, QStringLiteral("settings.collectionMarkersToggle"))));
    return section;
}

QWidget* GeneralSettingsView::buildLaunchBehavior()
{
    AppSettings* settings = &m_settings;
    //: General settings: section title
    auto* section = new SettingsSection(tr("Launch behavior"));
    QList<ShowAtCard*> cards;
    for (const auto& [position, raw] : RawValueCases<WindowPosition>::cases) {
        auto* card = new ShowAtCard(
            position, [settings] { return settings->showWindowAt(); },
            [settings](WindowPosition value) { settings->setShowWindowAt(value); });
        connect(settings, &AppSettings::showWindowAtChanged, card, &ShowAtCard::selectionChanged);
        cards.append(card);
    }
    //: General settings: label above the three cards that choose where the popup opens
    section->addRow(new PositionChooser(tr("Show window at"), cards, nullptr));

    auto* followToggle = toggle(&AppSettings::followAppScope, &AppSettings::setFollowAppScope,
        &AppSettings::followAppScopeChanged, QStringLiteral("settings.followAppScopeToggle"));
    section->addRow(new SettingRow(
        //: General settings: row title of the switch that opens the popup on the active app's clips
        tr("Filter by the app you’re in"),
        //: General settings: subtitle of the follow-app switch
        tr("Opens on that app’s clips, or its context if you’ve set one."), followToggle));
    m_followApp = new FollowAppScopeSection(m_settings, m_services.followApp, section->card());
    section->addRow(m_followApp, false);

    //: General settings: subtitle of the start-at-login switch
    const QString loginSubtitle = tr("Start Tovanel automatically when you log in.");
    section->addRow(new SettingRow(
        //: General settings: row title of the start-at-login switch
        tr("Launch at login"),
        launchAtLoginCompositorNote(QProcessEnvironment::systemEnvironment()).value_or(loginSubtitle),
        toggle(&AppSettings::launchAtLogin, &AppSettings::setLaunchAtLogin, &AppSettings::launchAtLoginChanged,
            QStringLiteral("settings.launchAtLoginToggle"))));

    m_trayIconToggle = toggle(&AppSettings::showMenuBarIcon, &AppSettings::setShowMenuBarIcon,
        &AppSettings::showMenuBarIconChanged, QStringLiteral("settings.trayIconToggle"));
    m_trayIconRow = new SettingRow(
        //: General settings: row title of the tray icon switch
        tr("Show tray icon"), QString(), m_trayIconToggle);
    section->addRow(m_trayIconRow);
    updateTrayIconLock();
    connect(settings, &AppSettings::hotKeyLabelChanged, this, &GeneralSettingsView::updateTrayIconLock);
    return section;
}

QWidget* GeneralSettingsView::buildLanguage()
{
    AppSettings* settings = &m_settings;
    //: General settings: section title
    auto* section = new SettingsSection(tr("Language & Input"));
    QList<PickerEntry> languages;
    const QStringList shipped = m_services.shippedLanguages;
    for (const AppLanguage language : GeneralSettingsRules::languageChoices(shipped))
        languages.append({static_cast<int>(language), appLanguageDisplayName(language)});
    auto* picker = new SettingsPicker(
        languages,
        [settings, shipped] {
            return QVariant(static_cast<int>(GeneralSettingsRules::shownLanguage(settings->language(), shipped)));
        },
        [settings](const QVariant& value) { settings->setLanguage(static_cast<AppLanguage>(value.toInt())); }, 200);
    picker->setObjectName(QStringLiteral("settings.languagePicker"));
    connect(settings, &AppSettings::languageChanged, picker, &SettingsPicker::selectionChanged);
    section->addRow(new SettingRow(
        //: General settings: row title of the interface language picker
        tr("Language"),
        //: General settings: subtitle of the interface language picker
        tr("Changes apply after you relaunch Tovanel."), picker));

    //: General settings: button that restarts Tovanel in the chosen language
    auto* relaunch = new SettingsSmallButton(tr("Relaunch"));
    relaunch->setObjectName(QStringLiteral("settings.relaunch"));
    connect(relaunch, &QAbstractButton::clicked, this, [this] {
        if (m_services.relaunch)
            m_services.relaunch();
    });
    m_relaunchRow = new SettingRow(
        //: General settings: row shown after the language was changed, with the Relaunch button
        tr("Relaunch to apply"), std::nullopt, relaunch);
    section->addRow(m_relaunchRow);

    section->addRow(new SettingRow(
        //: General settings: row title of the switch that searches while an input method composes
        tr("Search while converting text"),
        //: General settings: subtitle of the input method search switch
        tr("Results update as you type with an input method, before the conversion is confirmed."),
        toggle(&AppSettings::searchWhileConverting, &AppSettings::setSearchWhileConverting,
            &AppSettings::searchWhileConvertingChanged, QStringLiteral("settings.searchWhileConvertingToggle"))));
    updateRelaunchRow();
    connect(settings, &AppSettings::languageChanged, this, &GeneralSettingsView::updateRelaunchRow);
    return section;
}

void GeneralSettingsView::updateCaptureSubtitle()
{
    m_captureRow->setSubtitle(GeneralSettingsRules::captureSubtitle(m_settings.captureEnabled()));
}

void GeneralSettingsView::updateWebSearchSubtitle()
{
    m_webSearchRow->setSubtitle(GeneralSettingsRules::webSearchSubtitle(m_settings.popupBindings()));
}

void GeneralSettingsView::updateTrayIconLock()
{
    const bool locked = GeneralSettingsRules::trayIconLocked(m_settings.hotKeyCombo());
    m_trayIconToggle->setEnabled(!locked);
    // The lock fades the control on top of the switch's own disabled look.
    m_trayIconToggle->setFade(locked ? 0.45 : 1.0);
    m_trayIconToggle->valueChanged();
    m_trayIconRow->setSubtitle(GeneralSettingsRules::trayIconSubtitle(locked));
}

void GeneralSettingsView::updateRelaunchRow()
{
    m_relaunchRow->setVisible(m_services.relaunch
        && GeneralSettingsRules::relaunchPending(m_settings.language(), m_services.languageAtStart));
}

} // namespace tovanel
