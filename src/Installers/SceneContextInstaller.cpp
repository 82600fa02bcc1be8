/*
 * Passes the scene's text HUD on as the screen blocker, null included.
 */
#include "Installers/SceneContextInstaller.h"

#include "Installers/GameBindings.h"

namespace Vorek::Installers {

void SceneContextInstaller::InstallBindings(GameBindings& bindings) const { bindings.screenBlocker = textHud; }

} // namespace Vorek::Installers
