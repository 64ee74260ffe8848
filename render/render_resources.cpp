// Registration of the render library's compiled-in resources (static libraries need it by hand).
#include "render/render_resources.h"

#include <QtCore/qglobal.h>

static void InitRenderQrc() { Q_INIT_RESOURCE(render); }

namespace tarnwick {

void InitRenderResources() { InitRenderQrc(); }

}  // namespace tarnwick
