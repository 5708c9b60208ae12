import webtest
