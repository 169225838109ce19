#pragma once

#include "framework/singleton.h"

/// Keeps its object, and the publisher's adapters on it, across scene loads.
class PelmoIntegration : public BrendixCore::Utils::Singleton<PelmoIntegration> {};
