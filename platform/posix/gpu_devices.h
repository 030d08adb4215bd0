// Telling from the device nodes whether the kernel drives a GPU.
#pragma once

// Whether a folder of device nodes holds one a GL driver would use for a GPU.
bool FolderHasGpuDevice(const char* folder);
