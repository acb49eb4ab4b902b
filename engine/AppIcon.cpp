#include "engine/AppIcon.h"

#include "engine/BundleReader.h"
#include "engine/linux/IconLookup.h"

namespace engine {

QImage appIconImage(const AppInfo &app, int side) {
    QImage image = app.linuxFacts ? IconLookup::read(app.linuxFacts->iconFiles, side).value_or(genericApplicationIcon())
                                  : bundleIconImage(app.path);
    if (image.width() == side && image.height() == side)
        return image;
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace engine
