// The folder-tree window's tree under a person's hands on a real X server:
// a click on an item's expand button opens the item (and lists nothing),
// and two presses of the Down arrow in quick succession move two rows.
#include "multiview/folder_tree_window.h"

#include "core/app_state.h"
#include "core/settings/app_settings.h"
#include "platform/x11/desktop_services.h"
#include "tests/multiview/fake_tree_browser.h"
#include "tests/support/pump_until.h"
#include "tests/support/xtest_person.h"

#include <QAbstractScrollArea>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class LoneWindowSource : public AppStateSource { };

// The window over the stand-in engine, with no multi view to report to.
class FolderTreeOnScreen : public CDlgTreeFolderWindow {
public:
    std::shared_ptr<FakeTreeLog> log = std::make_shared<FakeTreeLog>();
    QStringList folders;

protected:
    HWND MultiPanel() const override { return nullptr; }
    RECT MultiPanelRect() const override { return RECT{40, 40, 300, 600}; }
    QString MultiPanelFolderText() const override { return folders.value(0); }
    QString MultiViewFolder() const override { return QString(); }
    int MultiViewFileCount() const override { return 1; }
    std::unique_ptr<TreeBrowser> MakeBrowser() override
    {
        return FakeTreeBrowserFactory(log, folders, folders.value(0))(this, &Tree(), nullptr);
    }
};

class FolderTreeWindowX11 : public testing::Test {
protected:
    void SetUp() override
    {
        if (!DesktopIsAvailable() || !m_person.isOpen())
            GTEST_SKIP() << "needs an X display with XTest";
        SetAppStateSource(&m_source);
        AppSettings.TreeDlgPosX2 = 60;
        AppSettings.TreeDlgPosY2 = 60;
        AppSettings.rctTreeFolder2_rect = RECT{0, 0, 300, 300};
        for (const char* name : {"a", "b", "c", "d"}) {
            const QString path = m_dir.filePath(QString::fromLatin1(name));
            ASSERT_TRUE(QDir().mkpath(path));
            m_window.folders << path;
        }
        ASSERT_TRUE(m_window.Create(nullptr));
        ASSERT_TRUE(ShowAndWaitMapped(m_window));
        ASSERT_TRUE(WaitUntilPlaced(m_window));
    }
    void TearDown() override
    {
        if (m_window.GetSafeHwnd())
            m_window.DestroyWindow();
        SetAppStateSource(nullptr);
        AppSettings = m_saved;
    }

    HTREEITEM Item(int i)
    {
        CMyTreeCtrl& tree = m_window.Tree();
        HTREEITEM item = tree.GetRootItem();
        for (; item && i > 0; --i)
            item = tree.GetNextSiblingItem(item);
        return item;
    }
    QString CaretText() { return m_window.Tree().GetItemText(m_window.Tree().GetSelectedItem()); }
    // Where a point of the tree's item area lies on the screen.
    QPoint OnScreen(QPoint inView)
    {
        QWidget* tree = m_window.Tree().GetWidget();
        QWidget* view = static_cast<QAbstractScrollArea*>(tree)->viewport();
        return ScreenPointOf(m_window.Tree(), view->mapTo(tree, inView));
    }
    QPoint LabelOf(HTREEITEM item)
    {
        RECT r{};
        EXPECT_TRUE(m_window.Tree().GetItemRect(item, &r, TRUE));
        return OnScreen(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }

    AppSettingsRecord m_saved = AppSettings;
    LoneWindowSource m_source;
    QTemporaryDir m_dir;
    XTestPerson m_person;
    FolderTreeOnScreen m_window;
};

TEST_F(FolderTreeWindowX11, AClickOnTheExpandButtonOpensTheItemAndListsNothing)
{
    CMyTreeCtrl& tree = m_window.Tree();
    HTREEITEM b = Item(1);
    ASSERT_NE(tree.InsertItem(QStringLiteral("inner"), 0, 0, b), nullptr);
    ASSERT_FALSE(tree.GetItemState(b, TVIS_EXPANDED) & TVIS_EXPANDED);
    const QString caret = CaretText();
    m_window.log->refreshes.clear();

    // The button stands in the indentation step left of the item.
    RECT label{};
    ASSERT_TRUE(tree.GetItemRect(b, &label, TRUE));
    const int indentation = static_cast<QTreeView*>(tree.GetWidget())->indentation();
    const QPoint button = OnScreen(QPoint(label.left - indentation / 2, (label.top + label.bottom) / 2));
    m_person.ClickAt(button);
    EXPECT_TRUE(PumpUntil([&] { return (tree.GetItemState(b, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }));
    PumpQueued();
    EXPECT_TRUE(tree.GetItemState(b, TVIS_EXPANDED) & TVIS_EXPANDED) << "the click closed it again";
    EXPECT_TRUE(m_window.log->refreshes.empty());
    EXPECT_EQ(CaretText(), caret);

    // A click on the item itself still opens the folder as before.
    m_person.ClickAt(LabelOf(Item(2)));
    EXPECT_TRUE(PumpUntil([&] { return !m_window.log->refreshes.empty(); }));
    EXPECT_EQ(m_window.log->refreshes, std::vector<TreeRefreshKind>{TreeRefreshKind::Click});
    EXPECT_EQ(CaretText(), m_window.folders[2]);
}

TEST_F(FolderTreeWindowX11, TwoDownPressesFiftyMillisecondsApartMoveTwoRows)
{
    m_person.ClickAt(LabelOf(Item(0)));
    ASSERT_TRUE(PumpUntil([&] { return CaretText() == m_window.folders[0]; }));
    PumpQueued();
    m_person.Key("Down");
    QThread::msleep(50);
    m_person.Key("Down");
    EXPECT_TRUE(PumpUntil([&] { return CaretText() == m_window.folders[2]; }))
        << "the caret stands on " << CaretText().toStdString();
}

}  // namespace
