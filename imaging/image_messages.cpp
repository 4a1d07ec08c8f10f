#include "imaging/image_messages.h"

#include "core/logging.h"
#include "platform/dialog/msgbox.h"

std::atomic<int> g_bShowImageErrors{1};

namespace {

thread_local int t_mutedDepth = 0;

}  // namespace

void ShowImageMessage(const QString& text)
{
    if (t_mutedDepth > 0) {
        qCInfo(lcImaging) << "not shown:" << text;
        return;
    }
    MessageBoxW(nullptr, text, QStringLiteral("Kestrel"), MB_OK);
}

ImageMessagesMuted::ImageMessagesMuted()
{
    ++t_mutedDepth;
}

ImageMessagesMuted::~ImageMessagesMuted()
{
    --t_mutedDepth;
}
