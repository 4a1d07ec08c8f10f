#include "platform/dialog/common_dialogs.h"

#include "platform/dialog/dialog_scale.h"
#include "platform/dialog/service_hook.h"
#include "platform/window/window_placement.h"
#include "platform/window/window_registry.h"

#include <QApplication>
#include <QFileDialog>

namespace {

ServiceHook<FileDialogHook> g_hook;

constexpr int kFileDialogWidth = 820;
constexpr int kFileDialogHeight = 520;

void Configure(QFileDialog& dialog, const FileDialogRequest& request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    dialog.setDirectory(request.initialFolder);
    switch (request.kind) {
    case FileDialogKind::OpenFile:
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        break;
    case FileDialogKind::SaveFile:
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case FileDialogKind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        break;
    }
    if (request.kind != FileDialogKind::Folder)
        dialog.setDefaultSuffix(DefaultSuffixForFilter(request, request.selectedFilter));
    dialog.setOption(QFileDialog::HideNameFilterDetails, request.hideFilterPatterns);
    if (!request.nameFilters.isEmpty()) {
        dialog.setNameFilters(request.nameFilters);
        dialog.selectNameFilter(request.nameFilters.value(request.selectedFilter));
    }
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    else if (request.kind == FileDialogKind::Folder)
        dialog.selectFile(request.initialFolder);
    // Qt's own size cuts the columns of the details view (names, sizes,
    // dates): room for them, at the dialog scale, within the screen.
    QWidget* owner = dialog.parentWidget();
    const QRect work = MonitorWorkAreaOf(owner ? owner->window()->frameGeometry() : QRect());
    QSize size(ScaleDialogUnit(kFileDialogWidth), ScaleDialogUnit(kFileDialogHeight));
    if (!work.isEmpty())
        size = size.boundedTo(work.size() - QSize(40, 60));
    dialog.resize(size);
}

FileDialogAnswer ShowRealDialog(const FileDialogRequest& request)
{
    FileDialogAnswer answer;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return answer;
    QFileDialog dialog(WidgetFromHwnd(request.owner));
    Configure(dialog, request);
    if (request.kind != FileDialogKind::Folder) {
        // The default suffix follows the filter the user picks.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
            dialog.setDefaultSuffix(DefaultSuffixForFilter(request, request.nameFilters.indexOf(filter)));
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return answer;
    const int filter = static_cast<int>(request.nameFilters.indexOf(dialog.selectedNameFilter()));
    // The chosen names take the suffix of the filter chosen last.
    if (request.kind != FileDialogKind::Folder)
        dialog.setDefaultSuffix(DefaultSuffixForFilter(request, filter));
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return answer;
    answer.accepted = true;
    answer.path = files.first();
    answer.selectedFilter = qMax(0, filter);
    return answer;
}

}  // namespace

QString WithDefaultSuffix(const QString& path, const QString& defaultSuffix)
{
    QString suffix = defaultSuffix;
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (suffix.isEmpty() || name.isEmpty() || name.contains(u'.'))
        return path;
    return path + u'.' + suffix;
}

QString DefaultSuffixForFilter(const FileDialogRequest& request, int filterIndex)
{
    if (request.defaultSuffix.isEmpty() || filterIndex < 0 || filterIndex >= request.nameFilters.size())
        return request.defaultSuffix;
    const QString& filter = request.nameFilters[filterIndex];
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return request.defaultSuffix;
    const QString first =
        filter.mid(open + 1, close - open - 1).section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (!first.startsWith(QStringLiteral("*.")))
        return request.defaultSuffix;
    const QString suffix = first.mid(2);
    if (suffix.isEmpty() || suffix.contains(u'*') || suffix.contains(u'?') || suffix.contains(u'.'))
        return request.defaultSuffix;
    return suffix;
}

FileDialogAnswer RunFileDialog(const FileDialogRequest& request)
{
    const FileDialogHook hook = g_hook.Get();
    FileDialogAnswer answer = hook ? hook(request) : ShowRealDialog(request);
    if (answer.accepted && request.kind != FileDialogKind::Folder)
        answer.path = WithDefaultSuffix(answer.path, DefaultSuffixForFilter(request, answer.selectedFilter));
    return answer;
}

void SetFileDialogHookForTesting(FileDialogHook hook)
{
    g_hook.Set(std::move(hook));
}
