/*
 * Ties a screen's component to the tutorial manager: registering may create the manager but adds
 * the component only once it is set up, while leaving uses only a manager that already exists.
 */
#include "screens/guide/GuideComponent.h"

#include "screens/guide/GuideManager.h"

GuideComponent::~GuideComponent() {
  // Never creates the manager: during shutdown it may already be gone.
  if (GuideManager* guide = GuideManager::getExistingInstance()) guide->unregisterComponent(this);
}

void GuideComponent::registerGuideComponent() {
  GuideManager* guide = GuideManager::getInstance();
  if (guide->isSetup()) guide->registerComponent(this);
}

void GuideComponent::unregisterGuideComponent() {
  GuideManager* guide = GuideManager::getExistingInstance();
  if (guide && guide->isSetup()) guide->unregisterComponent(this);
}
