#include "multiview/multi_view_stage_list_boxes.h"

#include "core/app_state.h"
#include "multiview/thumbnail_list.h"
#include "platform/dialog/msgbox.h"

#include <QString>

namespace {

constexpr int kAppModeMultiView = 2;

const QString kListNoMemoryText =
    QStringLiteral("メモリが少ないか、フォルダ内のファイル数が多い為、メモリの確保"
                   "に失敗しました。\n\n画像ファイルを表示する事が出来ません。");
const QString kListNoImagesText = QStringLiteral("サポートしている画像ファイルがありません。");
const QString kListLowMemoryText =
    QStringLiteral("フリーメモリが少ない為、全ての画像のサムネイル表示が出来ない可能性があります。");
const QString kListSomeFilesFailedText = QStringLiteral("いくつかのファイルの読み込みに失敗しました。");

QString TooManyFilesText(int fileCount)
{
    return QStringLiteral("KestrelProが一度に扱えるファイル数は %1 "
                          "ファイルまでです。\n\n指定フォルダ内のファイル数 %2 ファイル。")
        .arg(kMaxFolderFiles)
        .arg(fileCount);
}

bool InMultiViewMode()
{
    return GetAppState().AppMode() == kAppModeMultiView;
}

}  // namespace

void ShowThumbnailListNotice(ThumbnailListNotice notice, int fileCount)
{
    switch (notice) {
    case ThumbnailListNotice::LowMemory:
        AfxMessageBox(kListLowMemoryText);
        return;
    case ThumbnailListNotice::TooManyFiles:
        AfxMessageBox(TooManyFilesText(fileCount));
        return;
    case ThumbnailListNotice::FolderNoMemory:
        if (InMultiViewMode())
            AfxMessageBox(kListNoMemoryText);
        return;
    case ThumbnailListNotice::FolderNoImages:
        if (InMultiViewMode())
            AfxMessageBox(kListNoImagesText);
        return;
    case ThumbnailListNotice::NoMemory:
        AfxMessageBox(kListNoMemoryText);
        return;
    case ThumbnailListNotice::NoImages:
        AfxMessageBox(kListNoImagesText);
        return;
    case ThumbnailListNotice::SomeFilesFailed:
        AfxMessageBox(kListSomeFilesFailedText);
        return;
    }
}
