#pragma once

#include "support/testsupport.h"

#include <QSignalSpy>
#include <QSize>
#include <QTest>

#include <memory>

// A page under test: built fresh for each case, shown at its form size and
// refreshed from the image, with a spy on its notices. GUI thread.
template<typename Page>
class PageFixture
{
protected:
    // Takes the page; false when its window never showed.
    bool openPage(Page *fresh, QSize size)
    {
        page.reset(fresh);
        page->resize(size);
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get()))
            return false;
        page->updateFromData();
        spy.reset(new QSignalSpy(page.get(), &Page::sigDataChange));
        return true;
    }

    void closePage()
    {
        spy.reset();
        page.reset();
    }

    template<typename T>
    T *child(const QString &name)
    {
        return TestSupport::namedChild<T>(page.get(), name);
    }

    std::unique_ptr<Page> page;
    std::unique_ptr<QSignalSpy> spy;
};
