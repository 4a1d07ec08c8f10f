// Precompiled headers of the test programs: the libraries' own set and the
// test framework, which every test file includes.
#pragma once

#include "cmake/qt_pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
