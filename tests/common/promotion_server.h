#pragma once
// A stand-in promotion and picture server on loopback, answering on its own thread, over plain HTTP or TLS with
// a throwaway self-signed certificate made at start. It counts the requests per path; stalled routes let go
// when the server stops.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class PromotionServer
{
public:
    explicit PromotionServer(bool tls = false) : tls_(tls)
    {
        if (tls) {
            makeCertificate();
            server_ = std::make_unique<httplib::SSLServer>(certFile().c_str(), keyFile().c_str());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
        // One request a connection, so that stopping does not wait for idle ones.
        server_->set_keep_alive_max_count(1);
        server_->set_logger([this](const httplib::Request& req, const httplib::Response&) {
            std::lock_guard lock(mutex_);
            ++hits_[req.path];
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~PromotionServer()
    {
        stopping_ = true;
        server_->stop();
        thread_.join();
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }

    std::string base() const { return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_); }
    // The folder holding the certificate, named as a trusted-certificate folder expects.
    const std::string& certificateFolder() const { return folder_; }

    void json(const std::string& path, const std::string& body, int status = 200)
    {
        server_->Get(path, [body, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }
    void bytes(const std::string& path, const std::string& body, const char* type = "image/png")
    {
        server_->Get(path,
                     [body, type](const httplib::Request&, httplib::Response& res) { res.set_content(body, type); });
    }
    // Accepts the request and never answers (until the server stops).
    void stall(const std::string& path)
    {
        server_->Get(path, [this](const httplib::Request&, httplib::Response& res) {
            while (!stopping_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            res.status = 500;
        });
    }
    // Sends body bytes forever (until the client gives up or the server stops).
    void endless(const std::string& path)
    {
        server_->Get(path, [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
                static const std::string chunk = "[" + std::string(64 * 1024, ' ');
                return !stopping_ && sink.write(chunk.data(), chunk.size());
            });
        });
    }
    void redirect(const std::string& path, const std::string& to)
    {
        server_->Get(path, [to](const httplib::Request&, httplib::Response& res) { res.set_redirect(to); });
    }
    httplib::Server& routes() { return *server_; }

    int hits(const std::string& path)
    {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }

private:
    std::string certFile() const { return folder_ + "/server.pem"; }
    std::string keyFile() const { return folder_ + "/server.key"; }
    void makeCertificate()
    {
        folder_ = (std::filesystem::temp_directory_path() / ("promo-tls-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder_);
        std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                           keyFile() + " -out " + certFile() + " 2>/dev/null";
        std::string hash =
            "cp " + certFile() + " " + folder_ + "/$(openssl x509 -hash -noout -in " + certFile() + ").0";
        if (std::system(make.c_str()) != 0 || std::system(hash.c_str()) != 0) {
            throw std::runtime_error("openssl could not make a certificate");
        }
    }

    bool tls_;
    std::string folder_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::map<std::string, int> hits_;
};
