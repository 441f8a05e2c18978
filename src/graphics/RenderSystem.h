#pragma once

// The detail level the renderer copies at Init and ReInit.
extern int DETAIL;

// The interface every renderer of the game offers.
class RenderSystem {
public:
    static constexpr unsigned kMaxAspectRatio = 1024;

    RenderSystem() = default;
    virtual ~RenderSystem() = default;

    virtual void Init(int mode1, int mode2, unsigned mode3, char* title, bool flag1, bool flag2);
    virtual void ReInit(int mode1, int mode2, unsigned mode3, bool flag1, bool flag2);
    // Stores the work-screen size, then derives the resolution from it.
    virtual void SetWorkScreen(float width, float height);
    virtual void ToggleFullScreen() = 0;
    virtual void ToggleWindowed() = 0;
    virtual void Destroy() = 0;
    virtual void BeginDraw() = 0;
    virtual void EndDraw() = 0;
    virtual void EnableDrawToStencil() {}
    virtual void EnableClipStencil() {}
    virtual void DisableStencil() {}
    virtual void InitResolution() {}
    virtual unsigned GetMaxAspectRatio() { return kMaxAspectRatio; }

    float GetWorkWidth() const { return work_width; }
    float GetWorkHeight() const { return work_height; }

protected:
    void StoreModes(int m1, int m2, unsigned m3, bool f1, bool f2);

    bool flag1 = false;
    bool flag2 = false;
    int mode1 = 0;
    int mode2 = 0;
    unsigned mode3 = 0;
    char title[256] = {};
    float work_width = 800.0f;
    float work_height = 600.0f;
    unsigned detail = 0;
};
